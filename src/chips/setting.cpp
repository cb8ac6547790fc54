#include "chips/setting.h"

namespace tavrune {

namespace {

// 20 MHz is the family's fastest clock; 5 Mbit/s its fastest synchronous rate.
constexpr std::array<SettingInfo, kSettingCount> kSettings{{
    {"Frequency", 0, 20'000'000, 0},
    {"USART mode", 0, 3, usart::Off},
    {"USART 9 bits", 0, 1, 0},
    {"USART transmitter", 0, 1, 0},
    {"USART receiver", 0, 1, 0},
    {"Baud rate", 0, 5'000'000, 9600},
    {"BRGH", 0, 2, brgh::Automatic},
    {"Timer1 mode", 0, 3, timer1::Off},
    {"Timer1 prescaler", 0, 3, 0},
    {"Timer1 synchronised", 0, 1, 1},
    {"Timer1 start value", 0, 65535, 0},
    {"Timer2", 0, 1, 0},
    {"Timer2 prescaler", 0, 2, 0},
    {"Timer2 postscaler", 0, 15, 0},
    {"PR2", 0, 255, 255},
    {"CCP1 mode", 0, 9, ccp1::Off},
    {"CCP1 value", 0, 65535, 0},
    {"Comparator mode", 0, 7, kComparatorsOff},
    {"CIS", 0, 1, 0},
    {"C1INV", 0, 1, 0},
    {"C2INV", 0, 1, 0},
    {"VREF", 0, 1, 0},
    {"VREF output", 0, 1, 0},
    {"VREF range", 0, 1, 0},
    {"VR", 0, 15, 0},
    {"EEIE", 0, 1, 0},
    {"CMIE", 0, 1, 0},
    {"RCIE", 0, 1, 0},
    {"TXIE", 0, 1, 0},
    {"CCP1IE", 0, 1, 0},
    {"TMR2IE", 0, 1, 0},
    {"TMR1IE", 0, 1, 0},
    {"IRCF", -1, 7, -1},
    {"ADC", 0, 1, 0},
    {"ANSEL", 0, 255, 0},
    {"ADC channel", 0, 7, 0},
    {"ADC clock", 0, 7, adcclock::Automatic},
    {"ADFM", 0, 1, 0},
    {"VCFG", 0, 3, 0},
    {"ADIE", 0, 1, 0},
    {"CCP2 mode", 0, 9, ccp1::Off},
    {"CCP2 value", 0, 65535, 0},
    {"CCP2IE", 0, 1, 0},
    {"MSSP mode", 0, 7, sspmode::Off},
    {"I2C rate", 0, 1'000'000, 100'000},
    {"CKE", 0, 1, 0},
    {"CKP", 0, 1, 0},
    {"SMP", 0, 1, 0},
    {"SSPIE", 0, 1, 0},
    {"BCLIE", 0, 1, 0},
    {"PSP", 0, 1, 0},
    {"PSPIE", 0, 1, 0},
}};

}  // namespace

const SettingInfo& settingInfo(Setting s) { return kSettings[static_cast<std::size_t>(index(s))]; }

}  // namespace tavrune
