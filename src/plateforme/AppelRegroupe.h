#pragma once
// Several requests in a row (a resize drag, a typed number) give one call, on the next pass of the
// event loop. The owner that makes the call itself meanwhile says so with `Fait`, and the pending
// request is dropped.
#include <QObject>

#include <functional>

class AppelRegroupe {
public:
    AppelRegroupe(QObject& contexte, std::function<void()> appel) : m_contexte(contexte), m_appel(std::move(appel)) {}

    void Demande();
    void Fait() { m_demandé = false; }

private:
    QObject& m_contexte;
    std::function<void()> m_appel;
    bool m_demandé = false;
};
