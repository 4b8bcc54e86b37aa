#pragma once
// For window tests: runs an action at each event of one type that an object receives (a paint,
// to see what a widget showed while a long command ran), the event going on as usual.
#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

class FiltreÉvénements : public QObject {
public:
    FiltreÉvénements(QObject* objet, QEvent::Type type, std::function<void()> action)
        : objet_(objet), type_(type), action_(std::move(action))
    {
        objet_->installEventFilter(this);
    }
    ~FiltreÉvénements() override { objet_->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == type_) action_();
        return false;
    }

private:
    QObject* objet_;
    QEvent::Type type_;
    std::function<void()> action_;
};
