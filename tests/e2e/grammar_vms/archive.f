C     Copies a VMS indexed archive to a printable listing.  Uses the VMS
C     forms of OPEN, CLOSE and INQUIRE and the other extensions that are
C     accepted without a report of their own.
      PROGRAM ARCHIV
      INTEGER IOS, NREC, LREC, IFLAG
      CHARACTER*80 LINE
      CHARACTER*16 ORG, CCTL
      LOGICAL THERE
      NAMELIST /OPTS/ LREC, IFLAG
      DATA LREC /80/, IFLAG /'01'X/
      OPEN (UNIT=1, NAME='ARCHIVE.DAT', TYPE='OLD', READONLY, SHARED,
     &      ORGANIZATION='INDEXED', RECORDTYPE='VARIABLE',
     &      ACCESS='SEQUENTIAL', FORM='FORMATTED', ERR=90)
      OPEN (2, FILE='ARCHIVE.LIS', STATUS='NEW', NOSPANBLOCKS,
     &      CARRIAGECONTROL='LIST', RECORDSIZE=132, BLOCKSIZE=2048,
     &      BUFFERCOUNT=2, INITIALSIZE=100, EXTENDSIZE=50, MAXREC=9999,
     &      DEFAULTFILE='SYS$LOGIN:', DISPOSE='KEEP')
      INQUIRE (UNIT=1, ORGANIZATION=ORG, CARRIAGECONTROL=CCTL,
     &         RECORDTYPE=LINE, EXIST=THERE)
      READ (5, NML=OPTS, IOSTAT=IOS)
      IF (IOS .NE. 0) STOP IOS
      NREC = 0
C     The comma after the control list is the VMS spelling.
   10 READ (1, 100, END=20), LINE(1:LREC)
      NREC = NREC + 1
      IF (IAND(IFLAG, O'1') .NE. 0) WRITE (2, 110) NREC, LINE
      IF (IAND(IFLAG, O'1') .EQ. 0) WRITE (2, 100) LINE
      GO TO 10
   20 CLOSE (UNIT=1, DISP='KEEP')
      CLOSE (2, DISPOSE='PRINT/DELETE', IOSTAT=IOS)
      WRITE (6, NML=OPTS)
      PAUSE NREC
      STOP
   90 STOP 'CANNOT OPEN ARCHIVE'
  100 FORMAT (A)
C     A period typed for a comma is taken as a separator.
  110 FORMAT (1X, I6, 2X. A)
      END
