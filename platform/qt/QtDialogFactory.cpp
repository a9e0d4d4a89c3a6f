/*
 * Builds a QtDialogHost for a template id at the display's dpi, or 96 when the display gives none.
 * The host is owned by the parent host, or else by the main window. Dialogs other than the main
 * one are then laid out at the largest dpi at which their window fits the first work area.
 */
#include "platform/qt/QtDialogFactory.h"

#include "platform/FittingDpi.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/TemplateFont.h"
#include "resources/ResourceIds.h"

namespace {

// Windows' own dpi when the display cannot be asked.
constexpr int kDefaultDpi = 96;
constexpr int kMessagePointSize = 9;

int DpiOr96(int dpi) { return dpi > 0 ? dpi : kDefaultDpi; }

}  // namespace

QtDialogFactory::QtDialogFactory(const IDisplay& display) : m_display(display) {}

std::unique_ptr<IDialogHost> QtDialogFactory::CreateDialogHost(int templateId, IDialogHost* parent) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    if (!dialogTemplate) return nullptr;
    // A parent that is not a QtDialogHost casts to nullptr.
    QWidget* owner = parent ? dynamic_cast<QtDialogHost*>(parent) : MainWindow();
    const Dpi drawing{DpiOr96(m_display.LogPixelsX()), DpiOr96(m_display.LogPixelsY())};
    auto host = std::make_unique<QtDialogHost>(*dialogTemplate, owner, drawing.x, drawing.y);
    // The main window fits itself, to the screen of its stored position (CNumivoxDlg::LayOutAtFittingDpi).
    if (templateId != IDD_NUMIVOX_DIALOG) FitToPrimaryWorkArea(*host, drawing);
    // The first host created becomes the main window. Once that host is destroyed, the QPointer
    // turns null and the next host created takes its place.
    if (!m_mainWindow) m_mainWindow = host.get();
    return host;
}

void QtDialogFactory::FitToPrimaryWorkArea(QtDialogHost& host, Dpi drawing) const {
    const std::vector<Rect> workAreas = m_display.WorkAreas();
    // With no work area known, the dialog stays at the display's dpi.
    if (workAreas.empty()) return;
    host.LayOutAt(LargestFittingDpi(
        drawing, [&](Dpi dpi) { return FitsWithin(host.TemplateWindowSize(dpi), workAreas.front()); }));
}

QWidget* QtDialogFactory::MainWindow() const { return m_mainWindow.data(); }

QFont QtDialogFactory::MessageFont() const {
    // The face follows the main template while the size is fixed at 9 pt; only the vertical dpi
    // sets its pixel height.
    return TemplateFont(FindDialogTemplate(IDD_NUMIVOX_DIALOG)->fontFace, kMessagePointSize,
                        DpiOr96(m_display.LogPixelsY()));
}
