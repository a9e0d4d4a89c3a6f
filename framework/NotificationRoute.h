#pragma once

// One notification of one control, and the dialog's handler for it: a line of a dialog's message map.
template <class Dialog>
struct NotificationRoute {
    int control;
    unsigned notification;
    void (Dialog::*handler)();
};

// Runs the handler of the first route that matches; false when none does.
template <class Dialog, class Routes>
bool RouteNotification(Dialog& dialog, const Routes& routes, int control, unsigned notification) {
    for (const NotificationRoute<Dialog>& route : routes) {
        if (route.control == control && route.notification == notification) {
            (dialog.*route.handler)();
            return true;
        }
    }
    return false;
}
