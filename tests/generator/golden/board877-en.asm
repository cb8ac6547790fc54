;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
; Project name : board
; Author : student
; Date : 31/12/2026
; Microcontroller : Microchip PIC 16F877A
; Language : Assembler
; IDE : Microchip MPLAB
;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx

;xxxxxxxxxxx
;  Processor
;xxxxxxxxxxx

	List p=16F877A
	#include <p16F877A.inc>

;xxxxxxxxxxxxxxxxxxxxxx
; Configuration bits
;xxxxxxxxxxxxxxxxxxxxxx

	__config _CP_OFF & _DEBUG_OFF & _WRT_OFF & _CPD_OFF & _LVP_OFF & _BOREN_ON & _PWRTE_ON & _WDTE_OFF & _HS_OSC

	;code protect OFF
	;in-circuit debugger OFF
	;program memory write protect OFF
	;data EEPROM protect OFF
	;low-voltage programming OFF
	;brown-out reset ON
	;power up timer ON
	;watchdog timer OFF
	;oscillator HS

;xxxxxx
; Macro
;xxxxxx

bank1	macro	; select bank 1
	bsf STATUS,RP0
	bcf STATUS,RP1
	endm

bank0	macro	; select bank 0
	bcf STATUS,RP0
	bcf STATUS,RP1
	endm

;xxxxxxxxxxxxxxxxxxxxxxxxxxx
; EEPROM initialization
;xxxxxxxxxxxxxxxxxxxxxxxxxxx

	org 0x2100	; EEPROM absolute adress
	DE 0xA0	; adress 0x00
	DE 0x0F	; adress 0x01
	DE 0x00	; adress 0x02
	DE 0x00	; adress 0x03
	DE 0x00	; adress 0x04
	DE 0x00	; adress 0x05
	DE 0x00	; adress 0x06
	DE 0x00	; adress 0x07
	DE 0x00	; adress 0x08
	DE 0x00	; adress 0x09
	DE 0x00	; adress 0x0A
	DE 0x00	; adress 0x0B
	DE 0x00	; adress 0x0C
	DE 0x00	; adress 0x0D
	DE 0x00	; adress 0x0E
	DE 0x00	; adress 0x0F
	DE 0x00	; adress 0x10
	DE 0x00	; adress 0x11
	DE 0x00	; adress 0x12
	DE 0x00	; adress 0x13
	DE 0x00	; adress 0x14
	DE 0x00	; adress 0x15
	DE 0x00	; adress 0x16
	DE 0x00	; adress 0x17
	DE 0x00	; adress 0x18
	DE 0x00	; adress 0x19
	DE 0x00	; adress 0x1A
	DE 0x00	; adress 0x1B
	DE 0x00	; adress 0x1C
	DE 0x00	; adress 0x1D
	DE 0x00	; adress 0x1E
	DE 0x00	; adress 0x1F
	DE 0x00	; adress 0x20
	DE 0x00	; adress 0x21
	DE 0x00	; adress 0x22
	DE 0x00	; adress 0x23
	DE 0x00	; adress 0x24
	DE 0x00	; adress 0x25
	DE 0x00	; adress 0x26
	DE 0x00	; adress 0x27
	DE 0x00	; adress 0x28
	DE 0x00	; adress 0x29
	DE 0x00	; adress 0x2A
	DE 0x00	; adress 0x2B
	DE 0x00	; adress 0x2C
	DE 0x00	; adress 0x2D
	DE 0x00	; adress 0x2E
	DE 0x00	; adress 0x2F
	DE 0x00	; adress 0x30
	DE 0x00	; adress 0x31
	DE 0x00	; adress 0x32
	DE 0x00	; adress 0x33
	DE 0x00	; adress 0x34
	DE 0x00	; adress 0x35
	DE 0x00	; adress 0x36
	DE 0x00	; adress 0x37
	DE 0x00	; adress 0x38
	DE 0x00	; adress 0x39
	DE 0x00	; adress 0x3A
	DE 0x00	; adress 0x3B
	DE 0x00	; adress 0x3C
	DE 0x00	; adress 0x3D
	DE 0x00	; adress 0x3E
	DE 0x00	; adress 0x3F
	DE 0x00	; adress 0x40
	DE 0x00	; adress 0x41
	DE 0x00	; adress 0x42
	DE 0x00	; adress 0x43
	DE 0x00	; adress 0x44
	DE 0x00	; adress 0x45
	DE 0x00	; adress 0x46
	DE 0x00	; adress 0x47
	DE 0x00	; adress 0x48
	DE 0x00	; adress 0x49
	DE 0x00	; adress 0x4A
	DE 0x00	; adress 0x4B
	DE 0x00	; adress 0x4C
	DE 0x00	; adress 0x4D
	DE 0x00	; adress 0x4E
	DE 0x00	; adress 0x4F
	DE 0x00	; adress 0x50
	DE 0x00	; adress 0x51
	DE 0x00	; adress 0x52
	DE 0x00	; adress 0x53
	DE 0x00	; adress 0x54
	DE 0x00	; adress 0x55
	DE 0x00	; adress 0x56
	DE 0x00	; adress 0x57
	DE 0x00	; adress 0x58
	DE 0x00	; adress 0x59
	DE 0x00	; adress 0x5A
	DE 0x00	; adress 0x5B
	DE 0x00	; adress 0x5C
	DE 0x00	; adress 0x5D
	DE 0x00	; adress 0x5E
	DE 0x00	; adress 0x5F
	DE 0x00	; adress 0x60
	DE 0x00	; adress 0x61
	DE 0x00	; adress 0x62
	DE 0x00	; adress 0x63
	DE 0x00	; adress 0x64
	DE 0x00	; adress 0x65
	DE 0x00	; adress 0x66
	DE 0x00	; adress 0x67
	DE 0x00	; adress 0x68
	DE 0x00	; adress 0x69
	DE 0x00	; adress 0x6A
	DE 0x00	; adress 0x6B
	DE 0x00	; adress 0x6C
	DE 0x00	; adress 0x6D
	DE 0x00	; adress 0x6E
	DE 0x00	; adress 0x6F
	DE 0x00	; adress 0x70
	DE 0x00	; adress 0x71
	DE 0x00	; adress 0x72
	DE 0x00	; adress 0x73
	DE 0x00	; adress 0x74
	DE 0x00	; adress 0x75
	DE 0x00	; adress 0x76
	DE 0x00	; adress 0x77
	DE 0x00	; adress 0x78
	DE 0x00	; adress 0x79
	DE 0x00	; adress 0x7A
	DE 0x00	; adress 0x7B
	DE 0x00	; adress 0x7C
	DE 0x00	; adress 0x7D
	DE 0x00	; adress 0x7E
	DE 0x00	; adress 0x7F
	DE 0x00	; adress 0x80
	DE 0x00	; adress 0x81
	DE 0x00	; adress 0x82
	DE 0x00	; adress 0x83
	DE 0x00	; adress 0x84
	DE 0x00	; adress 0x85
	DE 0x00	; adress 0x86
	DE 0x00	; adress 0x87
	DE 0x00	; adress 0x88
	DE 0x00	; adress 0x89
	DE 0x00	; adress 0x8A
	DE 0x00	; adress 0x8B
	DE 0x00	; adress 0x8C
	DE 0x00	; adress 0x8D
	DE 0x00	; adress 0x8E
	DE 0x00	; adress 0x8F
	DE 0x00	; adress 0x90
	DE 0x00	; adress 0x91
	DE 0x00	; adress 0x92
	DE 0x00	; adress 0x93
	DE 0x00	; adress 0x94
	DE 0x00	; adress 0x95
	DE 0x00	; adress 0x96
	DE 0x00	; adress 0x97
	DE 0x00	; adress 0x98
	DE 0x00	; adress 0x99
	DE 0x00	; adress 0x9A
	DE 0x00	; adress 0x9B
	DE 0x00	; adress 0x9C
	DE 0x00	; adress 0x9D
	DE 0x00	; adress 0x9E
	DE 0x00	; adress 0x9F
	DE 0x00	; adress 0xA0
	DE 0x00	; adress 0xA1
	DE 0x00	; adress 0xA2
	DE 0x00	; adress 0xA3
	DE 0x00	; adress 0xA4
	DE 0x00	; adress 0xA5
	DE 0x00	; adress 0xA6
	DE 0x00	; adress 0xA7
	DE 0x00	; adress 0xA8
	DE 0x00	; adress 0xA9
	DE 0x00	; adress 0xAA
	DE 0x00	; adress 0xAB
	DE 0x00	; adress 0xAC
	DE 0x00	; adress 0xAD
	DE 0x00	; adress 0xAE
	DE 0x00	; adress 0xAF
	DE 0x00	; adress 0xB0
	DE 0x00	; adress 0xB1
	DE 0x00	; adress 0xB2
	DE 0x00	; adress 0xB3
	DE 0x00	; adress 0xB4
	DE 0x00	; adress 0xB5
	DE 0x00	; adress 0xB6
	DE 0x00	; adress 0xB7
	DE 0x00	; adress 0xB8
	DE 0x00	; adress 0xB9
	DE 0x00	; adress 0xBA
	DE 0x00	; adress 0xBB
	DE 0x00	; adress 0xBC
	DE 0x00	; adress 0xBD
	DE 0x00	; adress 0xBE
	DE 0x00	; adress 0xBF
	DE 0x00	; adress 0xC0
	DE 0x00	; adress 0xC1
	DE 0x00	; adress 0xC2
	DE 0x00	; adress 0xC3
	DE 0x00	; adress 0xC4
	DE 0x00	; adress 0xC5
	DE 0x00	; adress 0xC6
	DE 0x00	; adress 0xC7
	DE 0x00	; adress 0xC8
	DE 0x00	; adress 0xC9
	DE 0x00	; adress 0xCA
	DE 0x00	; adress 0xCB
	DE 0x00	; adress 0xCC
	DE 0x00	; adress 0xCD
	DE 0x00	; adress 0xCE
	DE 0x00	; adress 0xCF
	DE 0x00	; adress 0xD0
	DE 0x00	; adress 0xD1
	DE 0x00	; adress 0xD2
	DE 0x00	; adress 0xD3
	DE 0x00	; adress 0xD4
	DE 0x00	; adress 0xD5
	DE 0x00	; adress 0xD6
	DE 0x00	; adress 0xD7
	DE 0x00	; adress 0xD8
	DE 0x00	; adress 0xD9
	DE 0x00	; adress 0xDA
	DE 0x00	; adress 0xDB
	DE 0x00	; adress 0xDC
	DE 0x00	; adress 0xDD
	DE 0x00	; adress 0xDE
	DE 0x00	; adress 0xDF
	DE 0x00	; adress 0xE0
	DE 0x00	; adress 0xE1
	DE 0x00	; adress 0xE2
	DE 0x00	; adress 0xE3
	DE 0x00	; adress 0xE4
	DE 0x00	; adress 0xE5
	DE 0x00	; adress 0xE6
	DE 0x00	; adress 0xE7
	DE 0x00	; adress 0xE8
	DE 0x00	; adress 0xE9
	DE 0x00	; adress 0xEA
	DE 0x00	; adress 0xEB
	DE 0x00	; adress 0xEC
	DE 0x00	; adress 0xED
	DE 0x00	; adress 0xEE
	DE 0x00	; adress 0xEF
	DE 0x00	; adress 0xF0
	DE 0x00	; adress 0xF1
	DE 0x00	; adress 0xF2
	DE 0x00	; adress 0xF3
	DE 0x00	; adress 0xF4
	DE 0x00	; adress 0xF5
	DE 0x00	; adress 0xF6
	DE 0x00	; adress 0xF7
	DE 0x00	; adress 0xF8
	DE 0x00	; adress 0xF9
	DE 0x00	; adress 0xFA
	DE 0x00	; adress 0xFB
	DE 0x00	; adress 0xFC
	DE 0x00	; adress 0xFD
	DE 0x00	; adress 0xFE
	DE 0x00	; adress 0xFF
	
;xxxxxxxxxxxxxxxxxxxxxxxxxxx
; General purpose registers
;xxxxxxxxxxxxxxxxxxxxxxxxxxx

	CBLOCK 0x70	; registers shared by all banks

	W_TEMP : 1 	; adress 0x70
	STATUS_TEMP : 1 	; adress 0x71
	count : 1 	; adress 0x72
	leds : 1 	; adress 0x73
	adc_high : 1 	; adress 0x74
	DELAY_C1 : 1 	; adress 0x75, counter of the delays
	DELAY_C2 : 1 	; adress 0x76, counter of the delays
	
	ENDC

	CBLOCK 0x7F	; shared register: PCLATH during an interrupt, apart from the variables of step 9

	PCLATH_TEMP : 1 	; adress 0x7F
	
	ENDC

;xxxxxxxxxxxxxxxxxxxx
; Reset vector
;xxxxxxxxxxxxxxxxxxxx

	org 0x0000
	goto initialization

;xxxxxxxxxxxxxxxxxxxxxxx
; Interrupt routine
;xxxxxxxxxxxxxxxxxxxxxxx

	org 0x0004	; interrupt vector
	movwf W_TEMP	; stores W and STATUS
	swapf STATUS,W
	movwf STATUS_TEMP
	clrf STATUS	; bank 0, whatever bank the main program had selected
	movf PCLATH,W	; stores PCLATH
	movwf PCLATH_TEMP
	clrf PCLATH	; page 0, where this routine lies

	; Interrupt routine
	; INTF: edge on RB0/INT, clear it with bcf INTCON,INTF
	; ADIF: A/D conversion done, clear it with bcf PIR1,ADIF
	; RCIF: byte received, cleared by reading RCREG

	movf PCLATH_TEMP,W	; restores PCLATH
	movwf PCLATH
	swapf STATUS_TEMP,W	; restores STATUS and W
	movwf STATUS
	swapf W_TEMP,f
	swapf W_TEMP,W
	retfie	; return from interrupt

;xxxxxxxxxxxxxxx
; Initialization
;xxxxxxxxxxxxxxx

initialization

	bank0
	clrf PORTA
	clrf PORTB
	clrf PORTC
	clrf PORTD
	clrf PORTE

	bank1

	movlw B'10001110'
	movwf ADCON1
	; bit 7 (ADFM) = 1
	; bit 6 (ADCS2) = 0
	; bit 3 (PCFG3) = 1
	; bit 2 (PCFG2) = 1
	; bit 1 (PCFG1) = 1
	; bit 0 (PCFG0) = 0
	; PCFG = 1110: AN0 (RA0) analog, VREF = VDD/VSS; the other pins digital

	movlw 0x07
	movwf CMCON	; comparators off: RA0 to RA3 are digital I/O

	movlw B'00010111'
	movwf OPTION_REG
	; bit 7 (/RBPU) = 0 : PORTB pull-ups are enabled
	; bit 6 (INTEDG) = 0 : Interrupt on falling edge of RB0/INT pin
	; bit 5 (T0CS) = 0 : Internal instruction cycle clock
	; bit 4 (T0SE) = 1 : option not used (1 by default)

	; bit 3 (PSA) = 0
	; bit 2 (PS2) = 1
	; bit 1 (PS1) = 1
	; bit 0 (PS0) = 1
	; Timer0 Rate = 1:256
	; Watchdog Rate = 1:1

	movlw B'00000001'
	movwf TRISA
	; port A bit 7 : unimplemented
	; port A bit 6 : unimplemented
	; port A bit 5 (RA5/AN4/SS/C2OUT) = 0 : configured as an output
	; port A bit 4 (RA4/T0CKI/C1OUT) = 0 : configured as an output
	; port A bit 3 (RA3/AN3/VREF+) = 0 : configured as an output
	; port A bit 2 (RA2/AN2/VREF-/CVREF) = 0 : configured as an output
	; port A bit 1 (RA1/AN1) = 0 : configured as an output
	; port A bit 0 (RA0/AN0) = 1 : analog input AN0
	
	movlw B'00000001'
	movwf TRISB
	; port B bit 7 (RB7/PGD) = 0 : configured as an output
	; port B bit 6 (RB6/PGC) = 0 : configured as an output
	; port B bit 5 (RB5) = 0 : configured as an output
	; port B bit 4 (RB4) = 0 : configured as an output
	; port B bit 3 (RB3/PGM) = 0 : configured as an output
	; port B bit 2 (RB2) = 0 : configured as an output
	; port B bit 1 (RB1) = 0 : configured as an output
	; port B bit 0 (RB0/INT) = 1 : configured as an input
	
	movlw B'11011000'
	movwf TRISC
	; port C bit 7 (RC7/RX/DT) = 1 : the USART's RX
	; port C bit 6 (RC6/TX/CK) = 1 : the USART's TX
	; port C bit 5 (RC5/SDO) = 0 : configured as an output
	; port C bit 4 (RC4/SDI/SDA) = 1 : the MSSP's SDA (I2C data, open drain)
	; port C bit 3 (RC3/SCK/SCL) = 1 : the MSSP's SCL (I2C clock, open drain)
	; port C bit 2 (RC2/CCP1) = 0 : CCP1's PWM output
	; port C bit 1 (RC1/T1OSI/CCP2) = 0 : CCP2's PWM output
	; port C bit 0 (RC0/T1OSO/T1CKI) = 0 : configured as an output
	
	movlw B'00000000'
	movwf TRISD
	; port D bit 7 (RD7/PSP7) = 0 : configured as an output
	; port D bit 6 (RD6/PSP6) = 0 : configured as an output
	; port D bit 5 (RD5/PSP5) = 0 : configured as an output
	; port D bit 4 (RD4/PSP4) = 0 : configured as an output
	; port D bit 3 (RD3/PSP3) = 0 : configured as an output
	; port D bit 2 (RD2/PSP2) = 0 : configured as an output
	; port D bit 1 (RD1/PSP1) = 0 : configured as an output
	; port D bit 0 (RD0/PSP0) = 0 : configured as an output
	
	movlw B'00000000'
	movwf TRISE
	; bit 7 (IBF) = 0 : parallel slave port status, set by the port
	; bit 6 (OBF) = 0 : parallel slave port status, set by the port
	; bit 5 (IBOV) = 0 : parallel slave port status, set by the port
	; bit 4 (PSPMODE) = 0 : parallel slave port off, ports D and E are I/O
	; port E bit 3 : unimplemented
	; port E bit 2 (RE2/CS/AN7) = 0 : configured as an output
	; port E bit 1 (RE1/WR/AN6) = 0 : configured as an output
	; port E bit 0 (RE0/RD/AN5) = 0 : configured as an output

	movlw 0x81
	movwf SPBRG
	; SPBRG = 129 : 9615 baud for 9600 wanted (+0.16 %)
	movlw B'00100100'
	movwf TXSTA
	; bit 7 (CSRC) = 0
	; bit 6 (TX9) = 0
	; bit 5 (TXEN) = 1
	; bit 4 (SYNC) = 0
	; bit 2 (BRGH) = 1
	; asynchronous USART: RC7 = RX, RC6 = TX

	movlw 0xF9
	movwf PR2

	movlw B'10000000'
	movwf SSPSTAT
	; bit 7 (SMP) = 1
	; bit 6 (CKE) = 0
	; SMP = 1: slew rate control off (100 kHz, 1 MHz)
	movlw 0x31
	movwf SSPADD
	; SSPADD = Fosc / (4 x 100000 Hz) - 1 = 49: SCL at 100 kHz, +0.00 %
	clrf SSPCON2
	; SSPCON2 = 0: no START, STOP or ACK under way

	bank0

	clrf PORTA
	; Output : RA5/AN4/SS/C2OUT = 0
	; Output : RA4/T0CKI/C1OUT = 0
	; Output : RA3/AN3/VREF+ = 0
	; Output : RA2/AN2/VREF-/CVREF = 0
	; Output : RA1/AN1 = 0
	
	clrf PORTB
	; Output : RB7/PGD = 0
	; Output : RB6/PGC = 0
	; Output : RB5 = 0
	; Output : RB4 = 0
	; Output : RB3/PGM = 0
	; Output : RB2 = 0
	; Output : RB1 = 0
	
	movlw B'00100000'
	movwf PORTC
	; Output : RC5/SDO = 1
	; Output : RC0/T1OSO/T1CKI = 0
	
	movlw B'00000001'
	movwf PORTD
	; Output : RD7/PSP7 = 0
	; Output : RD6/PSP6 = 0
	; Output : RD5/PSP5 = 0
	; Output : RD4/PSP4 = 0
	; Output : RD3/PSP3 = 0
	; Output : RD2/PSP2 = 0
	; Output : RD1/PSP1 = 0
	; Output : RD0/PSP0 = 1
	
	movlw B'00000111'
	movwf PORTE
	; Output : RE2/CS/AN7 = 1
	; Output : RE1/WR/AN6 = 1
	; Output : RE0/RD/AN5 = 1
	
	clrf count
	movlw 0x01
	movwf leds
	
	movlw B'10010000'
	movwf RCSTA
	; bit 7 (SPEN) = 1
	; bit 6 (RX9) = 0
	; bit 4 (CREN) = 1

	movlw 0x3E
	movwf CCPR1L
	; PWM: 5 kHz, duty cycle 25.0 %, resolution 10.0 bits
	movlw 0xBB
	movwf CCPR2L
	; PWM: 5 kHz, duty cycle 75.0 %, resolution 10.0 bits
	movlw B'00000101'
	movwf T2CON
	; bit 6 (TOUTPS3) = 0
	; bit 5 (TOUTPS2) = 0
	; bit 4 (TOUTPS1) = 0
	; bit 3 (TOUTPS0) = 0
	; bit 2 (TMR2ON) = 1
	; bit 1 (T2CKPS1) = 0
	; bit 0 (T2CKPS0) = 1
	; TMR2IF every 200 µs

	movlw B'00101100'
	movwf CCP1CON
	; bit 5 (CCP1X) = 1
	; bit 4 (CCP1Y) = 0
	; bit 3 (CCP1M3) = 1
	; bit 2 (CCP1M2) = 1
	; bit 1 (CCP1M1) = 0
	; bit 0 (CCP1M0) = 0
	; CCP1: PWM on RC2

	movlw B'00101100'
	movwf CCP2CON
	; bit 5 (CCP2X) = 1
	; bit 4 (CCP2Y) = 0
	; bit 3 (CCP2M3) = 1
	; bit 2 (CCP2M2) = 1
	; bit 1 (CCP2M1) = 0
	; bit 0 (CCP2M0) = 0
	; CCP2: PWM on RC1

	movlw B'10000001'
	movwf ADCON0
	; bit 7 (ADCS1) = 1
	; bit 6 (ADCS0) = 0
	; bit 5 (CHS2) = 0
	; bit 4 (CHS1) = 0
	; bit 3 (CHS0) = 0
	; bit 2 (GO_DONE) = 0
	; bit 0 (ADON) = 1
	; conversion clock 32 Tosc: TAD = 1.6 µs
	; converter on, channel AN0 selected

	movlw B'00101000'
	movwf SSPCON
	; bit 5 (SSPEN) = 1
	; bit 4 (CKP) = 0
	; bit 3 (SSPM3) = 1
	; bit 2 (SSPM2) = 0
	; bit 1 (SSPM1) = 0
	; bit 0 (SSPM0) = 0
	; I2C master: SCL on RC3, SDA on RC4, pulled up to VDD by resistors

	clrf TMR0

	clrf PIR1
	clrf PIR2
	bank1
	movlw B'01100000'
	movwf PIE1
	; bit 7 (PSPIE) = 0
	; bit 6 (ADIE) = 1
	; bit 5 (RCIE) = 1
	; bit 4 (TXIE) = 0
	; bit 3 (SSPIE) = 0
	; bit 2 (CCP1IE) = 0
	; bit 1 (TMR2IE) = 0
	; bit 0 (TMR1IE) = 0
	movlw B'00000000'
	movwf PIE2
	; bit 6 (CMIE) = 0
	; bit 4 (EEIE) = 0
	; bit 3 (BCLIE) = 0
	; bit 0 (CCP2IE) = 0
	bank0

	movlw B'11010000'
	movwf INTCON
	; bit 7 (GIE) = 1 : Enables all unmasked interrupts
	; bit 6 (PEIE) = 1 : Enables all unmasked peripheral interrupts
	; bit 5 (T0IE) = 0 : Disables the TMR0 interrupt
	; bit 4 (INTE) = 1 : Enables the RB0/INT external interrupt
	; bit 3 (RBIE) = 0 : Disables the RB port change interrupt
	; bit 2 (T0IF) = 0 : clear TMR0 Overflow Interrupt Flag bit
	; bit 1 (INTF) = 0 : clear RB0/INT External Interrupt Flag bit
	; bit 0 (RBIF) = 0 : clear RB Port Change Interrupt Flag bit

	goto main_program

;xxxxxxxxxxxxxxxxxxxx
; Main Program
;xxxxxxxxxxxxxxxxxxxx

main_program

	; Main Program

	goto main_program

;xxxxxxxxxxxxxxxxxxxx
; Delays
;xxxxxxxxxxxxxxxxxxxx

; wait_lcd: 40 µs = 200 cycles at 20 MHz, exact, call and return included
; an interrupt taken meanwhile lengthens it; it changes W
wait_lcd
	movlw 0x41
	movwf DELAY_C1
wait_lcd_loop
	decfsz DELAY_C1,f
	goto wait_lcd_loop
	return

; wait_10ms: 10 ms = 50000 cycles at 20 MHz, exact, call and return included
; an interrupt taken meanwhile lengthens it; it changes W
wait_10ms
	movlw 0x0E
	movwf DELAY_C1
	movlw 0x28
	movwf DELAY_C2
wait_10ms_loop
	decfsz DELAY_C1,f
	goto $+2
	decfsz DELAY_C2,f
	goto wait_10ms_loop
	goto $+1
	nop
	return

	END