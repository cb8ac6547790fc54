#pragma once
// A 16F877A on a school board, built as a user would click it: a 20 MHz
// crystal, the LCD on port B, LEDs on port D, the serial port on RC6/RC7,
// two PWM outputs on one Timer2 period, an I2C EEPROM on RC3/RC4, a
// potentiometer on AN0, a push button on RB0, two delays. The golden
// board877 files are this project as saved and generated.

#include "model/projectconfig.h"

namespace tavrune::testing_support {

inline ProjectConfig boardProject() {
  ProjectConfig p;
  p.setText(TextField::ProjectName, "board");
  p.setText(TextField::Author, "student");
  p.setText(TextField::Date, "31/12/2026");
  p.setChip(ChipId::PIC16F877A);
  // CP, WDT, PWRTE, OSC, BOREN, LVP, CPD, DEBUG, WRT: protection off, no
  // watchdog, the power-up timer on, HS, no low-voltage programming.
  const std::pair<Field, int> fuses[] = {{Field::CP, 1},    {Field::WDT, 1},   {Field::PWRTE, 0},
                                         {Field::OSC, 1},   {Field::BOREN, 0}, {Field::LVP, 1},
                                         {Field::CPD, 1},   {Field::DEBUG, 1}, {Field::WRT, 0}};
  for (const auto& [field, choice] : fuses) p.assign(field, choice);
  // OPTION_REG: pull-ups on, INT on a falling edge, Timer0 1:256.
  const std::pair<Field, int> option[] = {{Field::NOT_RBPU, 0}, {Field::INTEDG, 0}, {Field::T0CS, 0},
                                          {Field::T0SE, 2},     {Field::PSA, 0},    {Field::prescalerTmr0, 8}};
  for (const auto& [field, choice] : option) p.assign(field, choice);
  const std::pair<Setting, int> settings[] = {
      {Setting::Frequency, 20'000'000},
      {Setting::UsartMode, usart::Asynchronous},
      {Setting::UsartTransmit, 1},
      {Setting::UsartReceive, 1},
      {Setting::BaudWanted, 9600},
      {Setting::Timer2On, 1},
      {Setting::Timer2Prescaler, 1},  // 1:4
      {Setting::Pr2, 249},            // 5 kHz
      {Setting::Ccp1Mode, ccp1::Pwm},
      {Setting::Ccp1Value, 250},  // 25 %
      {Setting::Ccp2Mode, ccp1::Pwm},
      {Setting::Ccp2Value, 750},  // 75 %
      {Setting::SspMode, sspmode::I2cMaster},
      {Setting::SspBitRate, 100'000},
      {Setting::SspSmp, 1},
      {Setting::AdcOn, 1},
      {Setting::Ansel, 0x01},  // AN0 alone: PCFG 1110
      {Setting::AdcChannel, 0},
      {Setting::AdcRightJustified, 1},
      {Setting::Rcie, 1},
      {Setting::Adie, 1},
  };
  for (const auto& [setting, value] : settings) p.setSetting(setting, value);
  // Port A: RA1 to RA5 outputs low; port B: RB0 the button, RB1 to RB7 the LCD.
  for (Field f : {Field::TRISA_RA5, Field::TRISA_RA4, Field::TRISA_RA3, Field::TRISA_RA2, Field::TRISA_RA1})
    p.assign(f, 0);
  for (Field f : {Field::PORTA_RA5, Field::PORTA_RA4, Field::PORTA_RA3, Field::PORTA_RA2, Field::PORTA_RA1})
    p.assign(f, 0);
  p.assign(Field::TRISB_RB0, 1);
  for (Field f : {Field::TRISB_RB7, Field::TRISB_RB6, Field::TRISB_RB5, Field::TRISB_RB4, Field::TRISB_RB3,
                  Field::TRISB_RB2, Field::TRISB_RB1})
    p.assign(f, 0);
  for (Field f : {Field::PORTB_RB7, Field::PORTB_RB6, Field::PORTB_RB5, Field::PORTB_RB4, Field::PORTB_RB3,
                  Field::PORTB_RB2, Field::PORTB_RB1})
    p.assign(f, 0);
  // Port C: RC0 and RC5 outputs, the rest the peripherals'.
  p.assign(Field::TRISC_RC0, 0);
  p.assign(Field::PORTC_RC0, 0);
  p.assign(Field::TRISC_RC5, 0);
  p.assign(Field::PORTC_RC5, 1);
  // Port D: the eight LEDs, the first lit; port E: RE0 to RE2 outputs.
  const Field trisD[] = {Field::TRISD_RD7, Field::TRISD_RD6, Field::TRISD_RD5, Field::TRISD_RD4,
                         Field::TRISD_RD3, Field::TRISD_RD2, Field::TRISD_RD1, Field::TRISD_RD0};
  const Field portD[] = {Field::PORTD_RD7, Field::PORTD_RD6, Field::PORTD_RD5, Field::PORTD_RD4,
                         Field::PORTD_RD3, Field::PORTD_RD2, Field::PORTD_RD1, Field::PORTD_RD0};
  for (Field f : trisD) p.assign(f, 0);
  for (Field f : portD) p.assign(f, f == Field::PORTD_RD0 ? 1 : 0);
  for (Field f : {Field::TRISE_RE2, Field::TRISE_RE1, Field::TRISE_RE0}) p.assign(f, 0);
  for (Field f : {Field::PORTE_RE2, Field::PORTE_RE1, Field::PORTE_RE0}) p.assign(f, 1);
  // INTCON: GIE, PEIE, INTE.
  const int intcon[] = {1, 1, 0, 1, 0};
  for (int i = 0; i < 5; ++i) p.assign(kIntconFields[static_cast<std::size_t>(i)], intcon[i]);
  p.setNbVariables(5);
  p.setGprName(2, "count");
  p.setGprValue(2, "00");
  p.setGprName(3, "leds");
  p.setGprValue(3, "01");
  p.setGprName(4, "adc_high");
  p.setGprValue(4, "XX");
  p.setEepromValue(0, "A0");
  p.setEepromValue(1, "0F");
  p.setDelays({{"wait_lcd", 40}, {"wait_10ms", 10'000}});
  return p;
}

}  // namespace tavrune::testing_support
