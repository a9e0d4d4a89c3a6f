#include "platform/qt/AccessibleInterfaces.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QTextEdit>

#include "platform/qt/AccessibleComboBox.h"
#include "platform/qt/AccessibleDocument.h"
#include "platform/qt/AccessibleField.h"
#include "platform/qt/AccessibleLink.h"
#include "platform/qt/QtDialogHost.h"
#include "platform/qt/QtEdit.h"

namespace {

// Qt asks once for each class of the object's ancestry, from its own class up, and takes the first answer;
// an answer by the object's kind would come before Qt's answer for the class. The program's own fields and
// windows are known by their class's name: a widget reports the class QWidget while it is being destroyed.
QAccessibleInterface* InterfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String(QtEdit::staticMetaObject.className()))
        return new AccessibleField(static_cast<QtEdit*>(object));
    if (auto* link = dynamic_cast<PageLink*>(object)) return new AccessibleLink(link);
    if (auto* page = qobject_cast<QTextEdit*>(object); page && page->isReadOnly())
        return new AccessibleDocument(page);
    if (auto* box = qobject_cast<QComboBox*>(object); box && !box->isEditable())
        return new AccessibleComboBox(box);
    // The program's windows are plain widgets with a title; Qt would present them as fillers.
    if (className == QLatin1String(QtDialogHost::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QtDialogHost*>(object), QAccessible::Dialog);
    return nullptr;
}

}  // namespace

// Qt asks the factory installed last first, and installs each only once.
void InstallAccessibleInterfaces() { QAccessible::installFactory(InterfaceFor); }
