;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
; Nom du projet : serial
; Auteur : student
; Date : 03/12/2007
; Microcontrôleur : Microchip PIC 16F628A
; Langage : Assembleur
; IDE : Microchip MPLAB
;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx

;xxxxxxxxxxx
; Processeur
;xxxxxxxxxxx

	List p=16F628A
	#include <p16F628A.inc>

;xxxxxxxxxxxxxxxxxxxxxx
; Bits de configuration
;xxxxxxxxxxxxxxxxxxxxxx

	__config _CP_OFF & _WDT_OFF & _PWRTE_ON & _INTOSC_OSC_NOCLKOUT & _MCLRE_ON & _BOREN_ON & _LVP_OFF & _CPD_OFF

	;code protect OFF
	;watchdog timer OFF
	;power up timer ON
	;oscillateur INTOSC_OSC_NOCLKOUT
	;broche RA5/MCLR en reset ON
	;reset sur chute de tension ON
	;programmation basse tension OFF
	;protection de l'EEPROM OFF

;xxxxxx
; Macro
;xxxxxx

bank1	macro	; passage en banque 1
	bsf STATUS,RP0
	bcf STATUS,RP1
	endm

bank0	macro	; passage en banque 0
	bcf STATUS,RP0
	bcf STATUS,RP1
	endm

;xxxxxxxxxxxxxxxxxxxxxxxxxxx
; Initialisation de l'EEPROM
;xxxxxxxxxxxxxxxxxxxxxxxxxxx

	org 0x2100	; adresse absolue du début de l'EEPROM
	DE 0x12	; adresse 0x00
	DE 0x34	; adresse 0x01
	DE 0x00	; adresse 0x02
	DE 0x00	; adresse 0x03
	DE 0x00	; adresse 0x04
	DE 0x00	; adresse 0x05
	DE 0x00	; adresse 0x06
	DE 0x00	; adresse 0x07
	DE 0x00	; adresse 0x08
	DE 0x00	; adresse 0x09
	DE 0x00	; adresse 0x0A
	DE 0x00	; adresse 0x0B
	DE 0x00	; adresse 0x0C
	DE 0x00	; adresse 0x0D
	DE 0x00	; adresse 0x0E
	DE 0x00	; adresse 0x0F
	DE 0x00	; adresse 0x10
	DE 0x00	; adresse 0x11
	DE 0x00	; adresse 0x12
	DE 0x00	; adresse 0x13
	DE 0x00	; adresse 0x14
	DE 0x00	; adresse 0x15
	DE 0x00	; adresse 0x16
	DE 0x00	; adresse 0x17
	DE 0x00	; adresse 0x18
	DE 0x00	; adresse 0x19
	DE 0x00	; adresse 0x1A
	DE 0x00	; adresse 0x1B
	DE 0x00	; adresse 0x1C
	DE 0x00	; adresse 0x1D
	DE 0x00	; adresse 0x1E
	DE 0x00	; adresse 0x1F
	DE 0x00	; adresse 0x20
	DE 0x00	; adresse 0x21
	DE 0x00	; adresse 0x22
	DE 0x00	; adresse 0x23
	DE 0x00	; adresse 0x24
	DE 0x00	; adresse 0x25
	DE 0x00	; adresse 0x26
	DE 0x00	; adresse 0x27
	DE 0x00	; adresse 0x28
	DE 0x00	; adresse 0x29
	DE 0x00	; adresse 0x2A
	DE 0x00	; adresse 0x2B
	DE 0x00	; adresse 0x2C
	DE 0x00	; adresse 0x2D
	DE 0x00	; adresse 0x2E
	DE 0x00	; adresse 0x2F
	DE 0x00	; adresse 0x30
	DE 0x00	; adresse 0x31
	DE 0x00	; adresse 0x32
	DE 0x00	; adresse 0x33
	DE 0x00	; adresse 0x34
	DE 0x00	; adresse 0x35
	DE 0x00	; adresse 0x36
	DE 0x00	; adresse 0x37
	DE 0x00	; adresse 0x38
	DE 0x00	; adresse 0x39
	DE 0x00	; adresse 0x3A
	DE 0x00	; adresse 0x3B
	DE 0x00	; adresse 0x3C
	DE 0x00	; adresse 0x3D
	DE 0x00	; adresse 0x3E
	DE 0x00	; adresse 0x3F
	DE 0x00	; adresse 0x40
	DE 0x00	; adresse 0x41
	DE 0x00	; adresse 0x42
	DE 0x00	; adresse 0x43
	DE 0x00	; adresse 0x44
	DE 0x00	; adresse 0x45
	DE 0x00	; adresse 0x46
	DE 0x00	; adresse 0x47
	DE 0x00	; adresse 0x48
	DE 0x00	; adresse 0x49
	DE 0x00	; adresse 0x4A
	DE 0x00	; adresse 0x4B
	DE 0x00	; adresse 0x4C
	DE 0x00	; adresse 0x4D
	DE 0x00	; adresse 0x4E
	DE 0x00	; adresse 0x4F
	DE 0x00	; adresse 0x50
	DE 0x00	; adresse 0x51
	DE 0x00	; adresse 0x52
	DE 0x00	; adresse 0x53
	DE 0x00	; adresse 0x54
	DE 0x00	; adresse 0x55
	DE 0x00	; adresse 0x56
	DE 0x00	; adresse 0x57
	DE 0x00	; adresse 0x58
	DE 0x00	; adresse 0x59
	DE 0x00	; adresse 0x5A
	DE 0x00	; adresse 0x5B
	DE 0x00	; adresse 0x5C
	DE 0x00	; adresse 0x5D
	DE 0x00	; adresse 0x5E
	DE 0x00	; adresse 0x5F
	DE 0x00	; adresse 0x60
	DE 0x00	; adresse 0x61
	DE 0x00	; adresse 0x62
	DE 0x00	; adresse 0x63
	DE 0x00	; adresse 0x64
	DE 0x00	; adresse 0x65
	DE 0x00	; adresse 0x66
	DE 0x00	; adresse 0x67
	DE 0x00	; adresse 0x68
	DE 0x00	; adresse 0x69
	DE 0x00	; adresse 0x6A
	DE 0x00	; adresse 0x6B
	DE 0x00	; adresse 0x6C
	DE 0x00	; adresse 0x6D
	DE 0x00	; adresse 0x6E
	DE 0x00	; adresse 0x6F
	DE 0x00	; adresse 0x70
	DE 0x00	; adresse 0x71
	DE 0x00	; adresse 0x72
	DE 0x00	; adresse 0x73
	DE 0x00	; adresse 0x74
	DE 0x00	; adresse 0x75
	DE 0x00	; adresse 0x76
	DE 0x00	; adresse 0x77
	DE 0x00	; adresse 0x78
	DE 0x00	; adresse 0x79
	DE 0x00	; adresse 0x7A
	DE 0x00	; adresse 0x7B
	DE 0x00	; adresse 0x7C
	DE 0x00	; adresse 0x7D
	DE 0x00	; adresse 0x7E
	DE 0x00	; adresse 0x7F
	
;xxxxxxxxxxxxxxxxxxxxxxxxxxx
; Déclaration des variables
;xxxxxxxxxxxxxxxxxxxxxxxxxxx

	CBLOCK 0x70	; registres communs à toutes les banques

	W_TEMP : 1 	; adresse 0x70
	STATUS_TEMP : 1 	; adresse 0x71
	counter : 1 	; adresse 0x72
	delay : 1 	; adresse 0x73
	
	ENDC

;xxxxxxxxxxxxxxxxxxxx
; Démarrage sur reset
;xxxxxxxxxxxxxxxxxxxx

	org 0x0000
	goto initialisation

;xxxxxxxxxxxxxxxxxxxxxxx
; Routine d'interruption
;xxxxxxxxxxxxxxxxxxxxxxx

	org 0x0004	; vecteur d'interruption
	movwf W_TEMP	; sauvegarde des registres W et STATUS
	swapf STATUS,W
	movwf STATUS_TEMP
	clrf STATUS	; banque 0, quelle que soit celle du programme principal

	; Routine d'interruption
	; TMR1IF : débordement du Timer1, à effacer par bcf PIR1,TMR1IF
	; pour un débordement toutes les 100 ms, en tête de la routine :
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
	; T0IF : débordement du Timer0, à effacer par bcf INTCON,T0IF
	; RCIF : octet reçu, effacé en lisant RCREG

	swapf STATUS_TEMP,W	; restauration des registres STATUS et W
	movwf STATUS
	swapf W_TEMP,f
	swapf W_TEMP,W
	retfie	; retour d'interruption

;xxxxxxxxxxxxxxx
; Initialisation
;xxxxxxxxxxxxxxx

initialisation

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
	; CM = 010 : quatre entrées multiplexées, C1 compare RA0 ou RA3, C2 compare RA1 ou RA2 (CIS) à VREF

	bank1

	movlw B'10010111'
	movwf OPTION_REG
	; bit 7 (/RBPU) = 1 : valeur par défaut (option non utilisée)
	; bit 6 (INTEDG) = 0 : interruption RB0/INT sur front descendant
	; bit 5 (T0CS) = 0 : l'horloge interne est l'horloge du timer0
	; bit 4 (T0SE) = 1 : valeur par défaut (option non utilisée)

	; bit 3 (PSA) = 0
	; bit 2 (PS2) = 1
	; bit 1 (PS1) = 1
	; bit 0 (PS0) = 1
	; Prescaler du Timer0 = 1:256
	; Watchdog sans prescaler (1:1)

	movlw B'01111111'
	movwf TRISA
	; bit 7 du port A (RA7/OSC1/CLKIN) = 0 : configuration en sortie
	; bit 6 du port A (RA6/OSC2/CLKOUT) = 1 : configuration en entrée
	; bit 5 du port A (RA5/MCLR/VPP) = 1 : broche de reset MCLR (MCLRE = ON)
	; bit 4 du port A (RA4/T0CKI/CMP2) = 1 : broche non connectée (par défaut, configuration en entrée)
	; bit 3 du port A (RA3/AN3/CMP1) = 1 : entrée analogique du comparateur 1 (VIN- si CIS = 1)
	; bit 2 du port A (RA2/AN2/VREF) = 1 : entrée analogique du comparateur 2 (VIN- si CIS = 1)
	; bit 1 du port A (RA1/AN1) = 1 : entrée analogique du comparateur 2 (VIN-)
	; bit 0 du port A (RA0/AN0) = 1 : entrée analogique du comparateur 1 (VIN-)
	
	movlw B'11110111'
	movwf TRISB
	; bit 7 du port B (RB7/T1OSI/PGD) = 1 : configuration en entrée
	; bit 6 du port B (RB6/T1OSO/T1CKI/PGC) = 1 : configuration en entrée
	; bit 5 du port B (RB5) = 1 : broche non connectée (par défaut, configuration en entrée)
	; bit 4 du port B (RB4/PGM) = 1 : configuration en entrée
	; bit 3 du port B (RB3/CCP1) = 0 : sortie PWM de CCP1
	; bit 2 du port B (RB2/TX/CK) = 1 : TX de l'USART
	; bit 1 du port B (RB1/RX/DT) = 1 : RX de l'USART
	; bit 0 du port B (RB0/INT) = 1 : configuration en entrée

	movlw B'10101100'
	movwf VRCON
	; bit 7 (VREN) = 1
	; bit 6 (VROE) = 0
	; bit 5 (VRR) = 1
	; bit 3 (VR3) = 1
	; bit 2 (VR2) = 1
	; bit 1 (VR1) = 0
	; bit 0 (VR0) = 0
	; VREF plage basse (VDD x VR / 24) : 2,500 V pour VDD = 5 V

	movlw 0x19
	movwf SPBRG
	; SPBRG = 25 : 9615 bauds pour 9600 demandés (+0,16 %)
	movlw B'00100100'
	movwf TXSTA
	; bit 7 (CSRC) = 0
	; bit 6 (TX9) = 0
	; bit 5 (TXEN) = 1
	; bit 4 (SYNC) = 0
	; bit 2 (BRGH) = 1
	; USART asynchrone : RB1 = RX, RB2 = TX

	movlw 0xF9
	movwf PR2

	bank0

	movlw B'10000000'
	movwf PORTA
	; sortie RA7/OSC1/CLKIN du port A au niveau 1
	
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
	; premier débordement du Timer1 (TMR1IF) après 100 ms, puis toutes les 524,3 ms, sauf si la routine d'interruption rajoute la période à TMR1H:TMR1L : ses commentaires donnent les lignes qui le font

	movlw 0x7D
	movwf CCPR1L
	; PWM : 1 kHz, rapport cyclique 50,0 %, résolution 10,0 bits
	movlw B'00000101'
	movwf T2CON
	; bit 6 (TOUTPS3) = 0
	; bit 5 (TOUTPS2) = 0
	; bit 4 (TOUTPS1) = 0
	; bit 3 (TOUTPS0) = 0
	; bit 2 (TMR2ON) = 1
	; bit 1 (T2CKPS1) = 0
	; bit 0 (T2CKPS0) = 1
	; TMR2IF toutes les 1 ms

	movlw B'00001100'
	movwf CCP1CON
	; bit 5 (CCP1X) = 0
	; bit 4 (CCP1Y) = 0
	; bit 3 (CCP1M3) = 1
	; bit 2 (CCP1M2) = 1
	; bit 1 (CCP1M1) = 0
	; bit 0 (CCP1M0) = 0
	; CCP1 : PWM sur RB3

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
	; bit 7 (GIE) = 1 : autorisation globale des interruptions
	; bit 6 (PEIE) = 1 : autorisation des interruptions des périphériques
	; bit 5 (T0IE) = 1 : autorisation de l'interruption de débordement de TMR0
	; bit 4 (INTE) = 0 : interdiction de l'interruption RB0/INT
	; bit 3 (RBIE) = 0 : interdiction de l'interruption RB
	; bit 2 (T0IF) = 0 : effacement du drapeau de l'interruption TMR0
	; bit 1 (INTF) = 0 : effacement du drapeau de l'interruption RB0/INT
	; bit 0 (RBIF) = 0 : effacement du drapeau de l'interruption RB

	goto debut_programme

;xxxxxxxxxxxxxxxxxxxx
; Programme principal
;xxxxxxxxxxxxxxxxxxxx

debut_programme

	; Programme principal

	goto debut_programme

	END