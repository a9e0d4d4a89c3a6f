#pragma once

// What the end of the user's session reports to the main window, on the user-interface thread.
class ISessionEndEvents {
public:
    virtual ~ISessionEndEvents() = default;

    // The session ends, or the system asks the program to end (SIGTERM, SIGINT, SIGHUP): the program ends
    // as soon as this returns, whatever dialog is open, so nothing may wait for the user here.
    virtual void OnEndSession() = 0;
};

// The requests to end the program that come from outside it.
class ISessionEnd {
public:
    virtual ~ISessionEnd() = default;

    // From now on a request goes to events first; nullptr: the program just ends.
    virtual void SetEvents(ISessionEndEvents* events) = 0;
};
