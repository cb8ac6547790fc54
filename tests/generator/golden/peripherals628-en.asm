;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
; Project name : serial
; Author : student
; Date : 03/12/2007
; Microcontroller : Microchip PIC 16F628A
; Language : Assembler
; IDE : Microchip MPLAB
;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx

;xxxxxxxxxxx
;  Processor
;xxxxxxxxxxx

	List p=16F628A
	#include <p16F628A.inc>

;xxxxxxxxxxxxxxxxxxxxxx
; Configuration bits
;xxxxxxxxxxxxxxxxxxxxxx

	__config _CP_OFF & _WDT_OFF & _PWRTE_ON & _INTOSC_OSC_NOCLKOUT & _MCLRE_ON & _BOREN_ON & _LVP_OFF & _CPD_OFF

	;code protect OFF
	;watchdog timer OFF
	;power up timer ON
	;oscillator INTOSC_OSC_NOCLKOUT
	;RA5/MCLR pin as reset ON
	;brown-out reset ON
	;low-voltage programming OFF
	;data EEPROM protect OFF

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
	DE 0x12	; adress 0x00
	DE 0x34	; adress 0x01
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
	
;xxxxxxxxxxxxxxxxxxxxxxxxxxx
; General purpose registers
;xxxxxxxxxxxxxxxxxxxxxxxxxxx

	CBLOCK 0x70	; registers shared by all banks

	W_TEMP : 1 	; adress 0x70
	STATUS_TEMP : 1 	; adress 0x71
	counter : 1 	; adress 0x72
	delay : 1 	; adress 0x73
	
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

	; Interrupt routine
	; TMR1IF: Timer1 overflow, clear it with bcf PIR1,TMR1IF
	; for an overflow every 100 ms, first in the routine:
	;	bcf T1CON,TMR1ON
	;	nop
	;	nop
	;	nop
	;	movlw 0x2E
	;	addwf TMR1L,f
	;	btfsc STATUS,C
	;	incf TMR1H,f
	;	movlw 0xCF
	;	addwf TMR1H,f
	;	bsf T1CON,TMR1ON
	;	bcf PIR1,TMR1IF
	; T0IF: Timer0 overflow, clear it with bcf INTCON,T0IF
	; RCIF: byte received, cleared by reading RCREG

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
	movlw B'00000010'
	movwf CMCON
	; bit 5 (C2INV) = 0
	; bit 4 (C1INV) = 0
	; bit 3 (CIS) = 0
	; bit 2 (CM2) = 0
	; bit 1 (CM1) = 1
	; bit 0 (CM0) = 0
	; CM = 010 : four inputs multiplexed, C1 compares RA0 or RA3, C2 compares RA1 or RA2 (CIS) with VREF

	bank1

	movlw B'10010111'
	movwf OPTION_REG
	; bit 7 (/RBPU) = 1 : option not used (1 by default)
	; bit 6 (INTEDG) = 0 : Interrupt on falling edge of RB0/INT pin
	; bit 5 (T0CS) = 0 : Internal instruction cycle clock
	; bit 4 (T0SE) = 1 : option not used (1 by default)

	; bit 3 (PSA) = 0
	; bit 2 (PS2) = 1
	; bit 1 (PS1) = 1
	; bit 0 (PS0) = 1
	; Timer0 Rate = 1:256
	; Watchdog Rate = 1:1

	movlw B'01111111'
	movwf TRISA
	; port A bit 7 (RA7/OSC1/CLKIN) = 0 : configured as an output
	; port A bit 6 (RA6/OSC2/CLKOUT) = 1 : configured as an input
	; port A bit 5 (RA5/MCLR/VPP) = 1 : MCLR reset pin (MCLRE = ON)
	; port A bit 4 (RA4/T0CKI/CMP2) = 1 : not connected (by default, pin is configured as an input)
	; port A bit 3 (RA3/AN3/CMP1) = 1 : comparator 1's analog input (VIN- when CIS = 1)
	; port A bit 2 (RA2/AN2/VREF) = 1 : comparator 2's analog input (VIN- when CIS = 1)
	; port A bit 1 (RA1/AN1) = 1 : comparator 2's analog input (VIN-)
	; port A bit 0 (RA0/AN0) = 1 : comparator 1's analog input (VIN-)
	
	movlw B'11110111'
	movwf TRISB
	; port B bit 7 (RB7/T1OSI/PGD) = 1 : configured as an input
	; port B bit 6 (RB6/T1OSO/T1CKI/PGC) = 1 : configured as an input
	; port B bit 5 (RB5) = 1 : not connected (by default, pin is configured as an input)
	; port B bit 4 (RB4/PGM) = 1 : configured as an input
	; port B bit 3 (RB3/CCP1) = 0 : CCP1's PWM output
	; port B bit 2 (RB2/TX/CK) = 1 : the USART's TX
	; port B bit 1 (RB1/RX/DT) = 1 : the USART's RX
	; port B bit 0 (RB0/INT) = 1 : configured as an input

	movlw B'10101100'
	movwf VRCON
	; bit 7 (VREN) = 1
	; bit 6 (VROE) = 0
	; bit 5 (VRR) = 1
	; bit 3 (VR3) = 1
	; bit 2 (VR2) = 1
	; bit 1 (VR1) = 0
	; bit 0 (VR0) = 0
	; VREF low range (VDD x VR / 24): 2.500 V at VDD = 5 V

	movlw 0x19
	movwf SPBRG
	; SPBRG = 25 : 9615 baud for 9600 wanted (+0.16 %)
	movlw B'00100100'
	movwf TXSTA
	; bit 7 (CSRC) = 0
	; bit 6 (TX9) = 0
	; bit 5 (TXEN) = 1
	; bit 4 (SYNC) = 0
	; bit 2 (BRGH) = 1
	; asynchronous USART: RB1 = RX, RB2 = TX

	movlw 0xF9
	movwf PR2

	bank0

	movlw B'10000000'
	movwf PORTA
	; Output : RA7/OSC1/CLKIN = 1
	
	clrf PORTB
	
	clrf counter
	movlw 0x20
	movwf delay
	
	movlw B'10010000'
	movwf RCSTA
	; bit 7 (SPEN) = 1
	; bit 6 (RX9) = 0
	; bit 4 (CREN) = 1

	movlw 0xCF
	movwf TMR1H
	movlw 0x2C
	movwf TMR1L
	movlw B'00110001'
	movwf T1CON
	; bit 5 (T1CKPS1) = 1
	; bit 4 (T1CKPS0) = 1
	; bit 3 (T1OSCEN) = 0
	; bit 2 (NOT_T1SYNC) = 0
	; bit 1 (TMR1CS) = 0
	; bit 0 (TMR1ON) = 1
	; Timer1 overflows (TMR1IF) first after 100 ms, then every 524.3 ms, unless the interrupt routine adds the period back to TMR1H:TMR1L: its comments give the lines that do it

	movlw 0x7D
	movwf CCPR1L
	; PWM: 1 kHz, duty cycle 50.0 %, resolution 10.0 bits
	movlw B'00000101'
	movwf T2CON
	; bit 6 (TOUTPS3) = 0
	; bit 5 (TOUTPS2) = 0
	; bit 4 (TOUTPS1) = 0
	; bit 3 (TOUTPS0) = 0
	; bit 2 (TMR2ON) = 1
	; bit 1 (T2CKPS1) = 0
	; bit 0 (T2CKPS0) = 1
	; TMR2IF every 1 ms

	movlw B'00001100'
	movwf CCP1CON
	; bit 5 (CCP1X) = 0
	; bit 4 (CCP1Y) = 0
	; bit 3 (CCP1M3) = 1
	; bit 2 (CCP1M2) = 1
	; bit 1 (CCP1M1) = 0
	; bit 0 (CCP1M0) = 0
	; CCP1: PWM on RB3

	clrf TMR0

	clrf PIR1
	bank1
	movlw B'00100001'
	movwf PIE1
	; bit 7 (EEIE) = 0
	; bit 6 (CMIE) = 0
	; bit 5 (RCIE) = 1
	; bit 4 (TXIE) = 0
	; bit 2 (CCP1IE) = 0
	; bit 1 (TMR2IE) = 0
	; bit 0 (TMR1IE) = 1
	bank0

	movlw B'11100000'
	movwf INTCON
	; bit 7 (GIE) = 1 : Enables all unmasked interrupts
	; bit 6 (PEIE) = 1 : Enables all unmasked peripheral interrupts
	; bit 5 (T0IE) = 1 : Enables the TMR0 interrupt
	; bit 4 (INTE) = 0 : Disables the RB0/INT external interrupt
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

	END