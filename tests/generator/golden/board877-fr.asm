;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
; Nom du projet : board
; Auteur : student
; Date : 31/12/2026
; Microcontrôleur : Microchip PIC 16F877A
; Langage : Assembleur
; IDE : Microchip MPLAB
;xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx

;xxxxxxxxxxx
; Processeur
;xxxxxxxxxxx

	List p=16F877A
	#include <p16F877A.inc>

;xxxxxxxxxxxxxxxxxxxxxx
; Bits de configuration
;xxxxxxxxxxxxxxxxxxxxxx

	__config _CP_OFF & _DEBUG_OFF & _WRT_OFF & _CPD_OFF & _LVP_OFF & _BOREN_ON & _PWRTE_ON & _WDTE_OFF & _HS_OSC

	;code protect OFF
	;débogueur in-circuit OFF
	;protection en écriture de la mémoire programme OFF
	;protection de l'EEPROM OFF
	;programmation basse tension OFF
	;reset sur chute de tension ON
	;power up timer ON
	;watchdog timer OFF
	;oscillateur HS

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
	DE 0xA0	; adresse 0x00
	DE 0x0F	; adresse 0x01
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
	DE 0x00	; adresse 0x80
	DE 0x00	; adresse 0x81
	DE 0x00	; adresse 0x82
	DE 0x00	; adresse 0x83
	DE 0x00	; adresse 0x84
	DE 0x00	; adresse 0x85
	DE 0x00	; adresse 0x86
	DE 0x00	; adresse 0x87
	DE 0x00	; adresse 0x88
	DE 0x00	; adresse 0x89
	DE 0x00	; adresse 0x8A
	DE 0x00	; adresse 0x8B
	DE 0x00	; adresse 0x8C
	DE 0x00	; adresse 0x8D
	DE 0x00	; adresse 0x8E
	DE 0x00	; adresse 0x8F
	DE 0x00	; adresse 0x90
	DE 0x00	; adresse 0x91
	DE 0x00	; adresse 0x92
	DE 0x00	; adresse 0x93
	DE 0x00	; adresse 0x94
	DE 0x00	; adresse 0x95
	DE 0x00	; adresse 0x96
	DE 0x00	; adresse 0x97
	DE 0x00	; adresse 0x98
	DE 0x00	; adresse 0x99
	DE 0x00	; adresse 0x9A
	DE 0x00	; adresse 0x9B
	DE 0x00	; adresse 0x9C
	DE 0x00	; adresse 0x9D
	DE 0x00	; adresse 0x9E
	DE 0x00	; adresse 0x9F
	DE 0x00	; adresse 0xA0
	DE 0x00	; adresse 0xA1
	DE 0x00	; adresse 0xA2
	DE 0x00	; adresse 0xA3
	DE 0x00	; adresse 0xA4
	DE 0x00	; adresse 0xA5
	DE 0x00	; adresse 0xA6
	DE 0x00	; adresse 0xA7
	DE 0x00	; adresse 0xA8
	DE 0x00	; adresse 0xA9
	DE 0x00	; adresse 0xAA
	DE 0x00	; adresse 0xAB
	DE 0x00	; adresse 0xAC
	DE 0x00	; adresse 0xAD
	DE 0x00	; adresse 0xAE
	DE 0x00	; adresse 0xAF
	DE 0x00	; adresse 0xB0
	DE 0x00	; adresse 0xB1
	DE 0x00	; adresse 0xB2
	DE 0x00	; adresse 0xB3
	DE 0x00	; adresse 0xB4
	DE 0x00	; adresse 0xB5
	DE 0x00	; adresse 0xB6
	DE 0x00	; adresse 0xB7
	DE 0x00	; adresse 0xB8
	DE 0x00	; adresse 0xB9
	DE 0x00	; adresse 0xBA
	DE 0x00	; adresse 0xBB
	DE 0x00	; adresse 0xBC
	DE 0x00	; adresse 0xBD
	DE 0x00	; adresse 0xBE
	DE 0x00	; adresse 0xBF
	DE 0x00	; adresse 0xC0
	DE 0x00	; adresse 0xC1
	DE 0x00	; adresse 0xC2
	DE 0x00	; adresse 0xC3
	DE 0x00	; adresse 0xC4
	DE 0x00	; adresse 0xC5
	DE 0x00	; adresse 0xC6
	DE 0x00	; adresse 0xC7
	DE 0x00	; adresse 0xC8
	DE 0x00	; adresse 0xC9
	DE 0x00	; adresse 0xCA
	DE 0x00	; adresse 0xCB
	DE 0x00	; adresse 0xCC
	DE 0x00	; adresse 0xCD
	DE 0x00	; adresse 0xCE
	DE 0x00	; adresse 0xCF
	DE 0x00	; adresse 0xD0
	DE 0x00	; adresse 0xD1
	DE 0x00	; adresse 0xD2
	DE 0x00	; adresse 0xD3
	DE 0x00	; adresse 0xD4
	DE 0x00	; adresse 0xD5
	DE 0x00	; adresse 0xD6
	DE 0x00	; adresse 0xD7
	DE 0x00	; adresse 0xD8
	DE 0x00	; adresse 0xD9
	DE 0x00	; adresse 0xDA
	DE 0x00	; adresse 0xDB
	DE 0x00	; adresse 0xDC
	DE 0x00	; adresse 0xDD
	DE 0x00	; adresse 0xDE
	DE 0x00	; adresse 0xDF
	DE 0x00	; adresse 0xE0
	DE 0x00	; adresse 0xE1
	DE 0x00	; adresse 0xE2
	DE 0x00	; adresse 0xE3
	DE 0x00	; adresse 0xE4
	DE 0x00	; adresse 0xE5
	DE 0x00	; adresse 0xE6
	DE 0x00	; adresse 0xE7
	DE 0x00	; adresse 0xE8
	DE 0x00	; adresse 0xE9
	DE 0x00	; adresse 0xEA
	DE 0x00	; adresse 0xEB
	DE 0x00	; adresse 0xEC
	DE 0x00	; adresse 0xED
	DE 0x00	; adresse 0xEE
	DE 0x00	; adresse 0xEF
	DE 0x00	; adresse 0xF0
	DE 0x00	; adresse 0xF1
	DE 0x00	; adresse 0xF2
	DE 0x00	; adresse 0xF3
	DE 0x00	; adresse 0xF4
	DE 0x00	; adresse 0xF5
	DE 0x00	; adresse 0xF6
	DE 0x00	; adresse 0xF7
	DE 0x00	; adresse 0xF8
	DE 0x00	; adresse 0xF9
	DE 0x00	; adresse 0xFA
	DE 0x00	; adresse 0xFB
	DE 0x00	; adresse 0xFC
	DE 0x00	; adresse 0xFD
	DE 0x00	; adresse 0xFE
	DE 0x00	; adresse 0xFF
	
;xxxxxxxxxxxxxxxxxxxxxxxxxxx
; Déclaration des variables
;xxxxxxxxxxxxxxxxxxxxxxxxxxx

	CBLOCK 0x70	; registres communs à toutes les banques

	W_TEMP : 1 	; adresse 0x70
	STATUS_TEMP : 1 	; adresse 0x71
	count : 1 	; adresse 0x72
	leds : 1 	; adresse 0x73
	adc_high : 1 	; adresse 0x74
	DELAY_C1 : 1 	; adresse 0x75, compteur des temporisations
	DELAY_C2 : 1 	; adresse 0x76, compteur des temporisations
	
	ENDC

	CBLOCK 0x7F	; registre commun : PCLATH pendant une interruption, hors des variables de l'étape 9

	PCLATH_TEMP : 1 	; adresse 0x7F
	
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
	movf PCLATH,W	; sauvegarde de PCLATH
	movwf PCLATH_TEMP
	clrf PCLATH	; page 0, où se trouve cette routine

	; Routine d'interruption
	; INTF : front sur RB0/INT, à effacer par bcf INTCON,INTF
	; ADIF : conversion A/N terminée, à effacer par bcf PIR1,ADIF
	; RCIF : octet reçu, effacé en lisant RCREG

	movf PCLATH_TEMP,W	; restauration de PCLATH
	movwf PCLATH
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
	; PCFG = 1110 : AN0 (RA0) analogiques, VREF = VDD/VSS ; les autres broches numériques

	movlw 0x07
	movwf CMCON	; comparateurs arrêtés : RA0 à RA3 sont des entrées/sorties numériques

	movlw B'00010111'
	movwf OPTION_REG
	; bit 7 (/RBPU) = 0 : activation des résistances de pull-up du port B
	; bit 6 (INTEDG) = 0 : interruption RB0/INT sur front descendant
	; bit 5 (T0CS) = 0 : l'horloge interne est l'horloge du timer0
	; bit 4 (T0SE) = 1 : valeur par défaut (option non utilisée)

	; bit 3 (PSA) = 0
	; bit 2 (PS2) = 1
	; bit 1 (PS1) = 1
	; bit 0 (PS0) = 1
	; Prescaler du Timer0 = 1:256
	; Watchdog sans prescaler (1:1)

	movlw B'00000001'
	movwf TRISA
	; bit 7 du port A : non implémenté
	; bit 6 du port A : non implémenté
	; bit 5 du port A (RA5/AN4/SS/C2OUT) = 0 : configuration en sortie
	; bit 4 du port A (RA4/T0CKI/C1OUT) = 0 : configuration en sortie
	; bit 3 du port A (RA3/AN3/VREF+) = 0 : configuration en sortie
	; bit 2 du port A (RA2/AN2/VREF-/CVREF) = 0 : configuration en sortie
	; bit 1 du port A (RA1/AN1) = 0 : configuration en sortie
	; bit 0 du port A (RA0/AN0) = 1 : entrée analogique AN0
	
	movlw B'00000001'
	movwf TRISB
	; bit 7 du port B (RB7/PGD) = 0 : configuration en sortie
	; bit 6 du port B (RB6/PGC) = 0 : configuration en sortie
	; bit 5 du port B (RB5) = 0 : configuration en sortie
	; bit 4 du port B (RB4) = 0 : configuration en sortie
	; bit 3 du port B (RB3/PGM) = 0 : configuration en sortie
	; bit 2 du port B (RB2) = 0 : configuration en sortie
	; bit 1 du port B (RB1) = 0 : configuration en sortie
	; bit 0 du port B (RB0/INT) = 1 : configuration en entrée
	
	movlw B'11011000'
	movwf TRISC
	; bit 7 du port C (RC7/RX/DT) = 1 : RX de l'USART
	; bit 6 du port C (RC6/TX/CK) = 1 : TX de l'USART
	; bit 5 du port C (RC5/SDO) = 0 : configuration en sortie
	; bit 4 du port C (RC4/SDI/SDA) = 1 : SDA du MSSP (données I2C, drain ouvert)
	; bit 3 du port C (RC3/SCK/SCL) = 1 : SCL du MSSP (horloge I2C, drain ouvert)
	; bit 2 du port C (RC2/CCP1) = 0 : sortie PWM de CCP1
	; bit 1 du port C (RC1/T1OSI/CCP2) = 0 : sortie PWM de CCP2
	; bit 0 du port C (RC0/T1OSO/T1CKI) = 0 : configuration en sortie
	
	movlw B'00000000'
	movwf TRISD
	; bit 7 du port D (RD7/PSP7) = 0 : configuration en sortie
	; bit 6 du port D (RD6/PSP6) = 0 : configuration en sortie
	; bit 5 du port D (RD5/PSP5) = 0 : configuration en sortie
	; bit 4 du port D (RD4/PSP4) = 0 : configuration en sortie
	; bit 3 du port D (RD3/PSP3) = 0 : configuration en sortie
	; bit 2 du port D (RD2/PSP2) = 0 : configuration en sortie
	; bit 1 du port D (RD1/PSP1) = 0 : configuration en sortie
	; bit 0 du port D (RD0/PSP0) = 0 : configuration en sortie
	
	movlw B'00000000'
	movwf TRISE
	; bit 7 (IBF) = 0 : état du port parallèle esclave, mis par le port
	; bit 6 (OBF) = 0 : état du port parallèle esclave, mis par le port
	; bit 5 (IBOV) = 0 : état du port parallèle esclave, mis par le port
	; bit 4 (PSPMODE) = 0 : port parallèle esclave arrêté, ports D et E en entrées/sorties
	; bit 3 du port E : non implémenté
	; bit 2 du port E (RE2/CS/AN7) = 0 : configuration en sortie
	; bit 1 du port E (RE1/WR/AN6) = 0 : configuration en sortie
	; bit 0 du port E (RE0/RD/AN5) = 0 : configuration en sortie

	movlw 0x81
	movwf SPBRG
	; SPBRG = 129 : 9615 bauds pour 9600 demandés (+0,16 %)
	movlw B'00100100'
	movwf TXSTA
	; bit 7 (CSRC) = 0
	; bit 6 (TX9) = 0
	; bit 5 (TXEN) = 1
	; bit 4 (SYNC) = 0
	; bit 2 (BRGH) = 1
	; USART asynchrone : RC7 = RX, RC6 = TX

	movlw 0xF9
	movwf PR2

	movlw B'10000000'
	movwf SSPSTAT
	; bit 7 (SMP) = 1
	; bit 6 (CKE) = 0
	; SMP = 1 : contrôle de pente arrêté (100 kHz, 1 MHz)
	movlw 0x31
	movwf SSPADD
	; SSPADD = Fosc / (4 x 100000 Hz) - 1 = 49 : SCL à 100 kHz, +0,00 %
	clrf SSPCON2
	; SSPCON2 = 0 : aucun START, STOP ni ACK en cours

	bank0

	clrf PORTA
	; sortie RA5/AN4/SS/C2OUT du port A au niveau 0
	; sortie RA4/T0CKI/C1OUT du port A au niveau 0
	; sortie RA3/AN3/VREF+ du port A au niveau 0
	; sortie RA2/AN2/VREF-/CVREF du port A au niveau 0
	; sortie RA1/AN1 du port A au niveau 0
	
	clrf PORTB
	; sortie RB7/PGD du port B au niveau 0
	; sortie RB6/PGC du port B au niveau 0
	; sortie RB5 du port B au niveau 0
	; sortie RB4 du port B au niveau 0
	; sortie RB3/PGM du port B au niveau 0
	; sortie RB2 du port B au niveau 0
	; sortie RB1 du port B au niveau 0
	
	movlw B'00100000'
	movwf PORTC
	; sortie RC5/SDO du port C au niveau 1
	; sortie RC0/T1OSO/T1CKI du port C au niveau 0
	
	movlw B'00000001'
	movwf PORTD
	; sortie RD7/PSP7 du port D au niveau 0
	; sortie RD6/PSP6 du port D au niveau 0
	; sortie RD5/PSP5 du port D au niveau 0
	; sortie RD4/PSP4 du port D au niveau 0
	; sortie RD3/PSP3 du port D au niveau 0
	; sortie RD2/PSP2 du port D au niveau 0
	; sortie RD1/PSP1 du port D au niveau 0
	; sortie RD0/PSP0 du port D au niveau 1
	
	movlw B'00000111'
	movwf PORTE
	; sortie RE2/CS/AN7 du port E au niveau 1
	; sortie RE1/WR/AN6 du port E au niveau 1
	; sortie RE0/RD/AN5 du port E au niveau 1
	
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
	; PWM : 5 kHz, rapport cyclique 25,0 %, résolution 10,0 bits
	movlw 0xBB
	movwf CCPR2L
	; PWM : 5 kHz, rapport cyclique 75,0 %, résolution 10,0 bits
	movlw B'00000101'
	movwf T2CON
	; bit 6 (TOUTPS3) = 0
	; bit 5 (TOUTPS2) = 0
	; bit 4 (TOUTPS1) = 0
	; bit 3 (TOUTPS0) = 0
	; bit 2 (TMR2ON) = 1
	; bit 1 (T2CKPS1) = 0
	; bit 0 (T2CKPS0) = 1
	; TMR2IF toutes les 200 µs

	movlw B'00101100'
	movwf CCP1CON
	; bit 5 (CCP1X) = 1
	; bit 4 (CCP1Y) = 0
	; bit 3 (CCP1M3) = 1
	; bit 2 (CCP1M2) = 1
	; bit 1 (CCP1M1) = 0
	; bit 0 (CCP1M0) = 0
	; CCP1 : PWM sur RC2

	movlw B'00101100'
	movwf CCP2CON
	; bit 5 (CCP2X) = 1
	; bit 4 (CCP2Y) = 0
	; bit 3 (CCP2M3) = 1
	; bit 2 (CCP2M2) = 1
	; bit 1 (CCP2M1) = 0
	; bit 0 (CCP2M0) = 0
	; CCP2 : PWM sur RC1

	movlw B'10000001'
	movwf ADCON0
	; bit 7 (ADCS1) = 1
	; bit 6 (ADCS0) = 0
	; bit 5 (CHS2) = 0
	; bit 4 (CHS1) = 0
	; bit 3 (CHS0) = 0
	; bit 2 (GO_DONE) = 0
	; bit 0 (ADON) = 1
	; horloge de conversion 32 Tosc : TAD = 1,6 µs
	; convertisseur en marche, canal AN0 choisi

	movlw B'00101000'
	movwf SSPCON
	; bit 5 (SSPEN) = 1
	; bit 4 (CKP) = 0
	; bit 3 (SSPM3) = 1
	; bit 2 (SSPM2) = 0
	; bit 1 (SSPM1) = 0
	; bit 0 (SSPM0) = 0
	; I2C maître : SCL sur RC3, SDA sur RC4, tirées vers VDD par des résistances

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
	; bit 7 (GIE) = 1 : autorisation globale des interruptions
	; bit 6 (PEIE) = 1 : autorisation des interruptions des périphériques
	; bit 5 (T0IE) = 0 : interdiction de l'interruption de débordement de TMR0
	; bit 4 (INTE) = 1 : autorisation de l'interruption RB0/INT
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

;xxxxxxxxxxxxxxxxxxxx
; Temporisations
;xxxxxxxxxxxxxxxxxxxx

; wait_lcd : 40 µs = 200 cycles à 20 MHz, exacte, appel et retour compris
; une interruption prise pendant la temporisation l'allonge ; elle modifie W
wait_lcd
	movlw 0x41
	movwf DELAY_C1
wait_lcd_loop
	decfsz DELAY_C1,f
	goto wait_lcd_loop
	return

; wait_10ms : 10 ms = 50000 cycles à 20 MHz, exacte, appel et retour compris
; une interruption prise pendant la temporisation l'allonge ; elle modifie W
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