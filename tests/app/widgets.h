// The main window's widgets, found by their object names (the design's
// names), for tests that click and read them as a user would.
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/controls.h"
#include "app/qmat.h"

namespace masume::testing {

template <typename T>
T* Named(const QObject& parent, const char* name) {
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

struct Form1Widgets {
    explicit Form1Widgets(const TForm1& f) : form(f) {}
    const TForm1& form;
#define MASUME_WIDGET(Type, name) Type* name = Named<Type>(form, #name)
    MASUME_WIDGET(QWidget, ControlBar1);
    MASUME_WIDGET(QPushButton, BitBtn1);
    MASUME_WIDGET(StepButton, BitBtn2);
    MASUME_WIDGET(QPushButton, BitBtn3);
    MASUME_WIDGET(QPushButton, BitBtn4);
    MASUME_WIDGET(QPushButton, BitBtn5);
    MASUME_WIDGET(QPushButton, BitBtn6);
    MASUME_WIDGET(QPushButton, BitBtn7);
    MASUME_WIDGET(QPushButton, BitBtn8);
    MASUME_WIDGET(QPushButton, BitBtn9);
    MASUME_WIDGET(QWidget, Panel1);
    MASUME_WIDGET(QLabel, Label2);
    MASUME_WIDGET(QRadioButton, RadioButton1);
    MASUME_WIDGET(QRadioButton, RadioButton2);
    MASUME_WIDGET(QPlainTextEdit, Memo1);
    MASUME_WIDGET(BoardImage, Image1);
    MASUME_WIDGET(QLabel, Label1);
    MASUME_WIDGET(QLineEdit, Edit2);
    MASUME_WIDGET(QLabel, Label3);
    MASUME_WIDGET(QLineEdit, Edit3);
    MASUME_WIDGET(QLineEdit, Edit1);
    MASUME_WIDGET(QTimer, Timer1);
    MASUME_WIDGET(QMenuBar, MainMenu1);
    MASUME_WIDGET(QMenu, Exit1);
    MASUME_WIDGET(QAction, Exit2);
    MASUME_WIDGET(QAction, Save1);
    MASUME_WIDGET(QAction, Exit3);
    MASUME_WIDGET(QMenu, T1);
    MASUME_WIDGET(QAction, Open1);
    MASUME_WIDGET(QAction, Save2);
    MASUME_WIDGET(QAction, Exit4);
    MASUME_WIDGET(QAction, C1);
    MASUME_WIDGET(QMenu, Help1);
    MASUME_WIDGET(QAction, S1);
    MASUME_WIDGET(QAction, About1);
#undef MASUME_WIDGET
};

}  // namespace masume::testing
