#pragma once
// The blink project used as the worked example throughout the tests, built by
// assignments in the order a user would click, so that every rule has run.

#include "model/projectconfig.h"
#include "support/portfields.h"

namespace tavrune::testing_support {

inline ProjectConfig exampleProject() {
  ProjectConfig p;
  p.setText(TextField::ProjectName, "blink");
  p.setText(TextField::Author, "student");
  p.setText(TextField::Date, "03/12/2007");
  const int fuses[] = {1, 1, 0, 2};
  for (int i = 0; i < 4; ++i) p.assign(fieldAt(i), fuses[i]);
  p.assign(Field::NOT_RBPU, 2);
  p.assign(Field::INTEDG, 0);
  p.assign(Field::T0CS, 0);
  p.assign(Field::T0SE, 2);
  p.assign(Field::prescalerTmr0, 8);
  const int trisa[] = {2, 1, 0, 0, 0};
  for (int i = 0; i < 5; ++i) p.assign(trisA(i), trisa[i]);
  p.assign(Field::PORTA_RA2, 1);
  p.assign(Field::PORTA_RA1, 0);
  p.assign(Field::PORTA_RA0, 0);
  const int trisb[] = {1, 1, 2, 1, 0, 0, 0, 1};
  for (int i = 0; i < 8; ++i) p.assign(trisB(i), trisb[i]);
  p.assign(Field::PORTB_RB3, 0);
  p.assign(Field::PORTB_RB2, 0);
  p.assign(Field::PORTB_RB1, 0);
  const int intcon[] = {1, 0, 1, 0, 0};
  for (int i = 0; i < 5; ++i) p.assign(kIntconFields[static_cast<std::size_t>(i)], intcon[i]);
  p.setNbVariables(4);
  p.setGprName(2, "counter");
  p.setGprValue(2, "00");
  p.setGprName(3, "delay");
  p.setGprValue(3, "20");
  p.setEepromValue(0, "12");
  p.setEepromValue(1, "34");
  return p;
}

}  // namespace tavrune::testing_support
