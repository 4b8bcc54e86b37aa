#pragma once
// The folder list `Dir1` of the study browser: the folders from the root of the volume down to
// the current one, each one step further in, then the sub-folders of the current folder. A double
// click (or Enter) on an entry makes it the current folder.
#include <QListWidget>
#include <QString>

class ListeRepertoires : public QListWidget {
    Q_OBJECT

public:
    explicit ListeRepertoires(QWidget* parent = nullptr);

    // Shows `chemin`; false, the list unchanged, when it cannot be read.
    bool DéfinitChemin(const QString& chemin);
    const QString& chemin() const { return chemin_; }

signals:
    // `Dir1_Change`: the user made another folder current.
    void Change();

protected:
    void keyPressEvent(QKeyEvent* événement) override;

private:
    void Ouvre(QListWidgetItem* entrée);

    QString chemin_;
};
