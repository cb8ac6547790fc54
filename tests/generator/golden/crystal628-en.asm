;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
; Project name : blink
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

	__config _CP_OFF & _WDT_OFF & _PWRTE_ON & _XT_OSC & _MCLRE_ON & _BOREN_ON & _LVP_ON & _CPD_OFF

	;code protect OFF
	;watchdog timer OFF
	;power up timer ON
	;oscillator XT_OSC
	;RA5/MCLR pin as reset ON
	;brown-out reset ON
	;low-voltage programming ON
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
	; T0IF: Timer0 overflow, clear it with bcf INTCON,T0IF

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
	movlw 0x07
	movwf CMCON	; comparators off: RA0 to RA3 are digital I/O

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

	movlw B'11111000'
	movwf TRISA
	; port A bit 7 (RA7/OSC1/CLKIN) = 1 : crystal oscillator pin (OSC)
	; port A bit 6 (RA6/OSC2/CLKOUT) = 1 : crystal oscillator pin (OSC)
	; port A bit 5 (RA5/MCLR/VPP) = 1 : MCLR reset pin (MCLRE = ON)
	; port A bit 4 (RA4/T0CKI/CMP2) = 1 : not connected (by default, pin is configured as an input)
	; port A bit 3 (RA3/AN3/CMP1) = 1 : configured as an input
	; port A bit 2 (RA2/AN2/VREF) = 0 : configured as an output
	; port A bit 1 (RA1/AN1) = 0 : configured as an output
	; port A bit 0 (RA0/AN0) = 0 : configured as an output
	
	movlw B'11110001'
	movwf TRISB
	; port B bit 7 (RB7/T1OSI/PGD) = 1 : configured as an input
	; port B bit 6 (RB6/T1OSO/T1CKI/PGC) = 1 : configured as an input
	; port B bit 5 (RB5) = 1 : not connected (by default, pin is configured as an input)
	; port B bit 4 (RB4/PGM) = 1 : PGM pin of low-voltage programming (LVP = ON)
	; port B bit 3 (RB3/CCP1) = 0 : configured as an output
	; port B bit 2 (RB2/TX/CK) = 0 : configured as an output
	; port B bit 1 (RB1/RX/DT) = 0 : configured as an output
	; port B bit 0 (RB0/INT) = 1 : configured as an input

	bank0

	movlw B'00000100'
	movwf PORTA
	; Output : RA2/AN2/VREF = 1
	; Output : RA1/AN1 = 0
	; Output : RA0/AN0 = 0
	
	clrf PORTB
	; Output : RB3/CCP1 = 0
	; Output : RB2/TX/CK = 0
	; Output : RB1/RX/DT = 0
	
	clrf counter
	movlw 0x20
	movwf delay
	
	clrf TMR0

	movlw B'10100000'
	movwf INTCON
	; bit 7 (GIE) = 1 : Enables all unmasked interrupts
	; bit 6 (PEIE) = 0 : Disables all peripheral interrupts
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