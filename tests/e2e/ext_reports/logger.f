C     Data logger for an eight-channel converter: reads raw samples,
C     scales them and logs a running total.  Written in the VMS
C     dialect: each extension that the grammar knows appears here.
      PROGRAM LOGGER
      IMPLICIT NONE
      INCLUDE 'logdefs.inc'
      INTEGER I, K, NSAMP, NOW, NREAD, MINUTE
      LOGICAL*1 DONE
      REAL*16 QTOTAL
      COMPLEX*16 ZSIG
      DOUBLE COMPLEX ZACC
      DOUBLECOMPLEX ZLAST
      BYTE RAW(16)
      INTEGER*4 WORK, PWORK, LIMIT, PLIMIT
      POINTER (PWORK, WORK(NCHAN)), (PLIMIT, LIMIT)
      REAL RATE
      NAMELIST /SETUP/ NSAMP, RATE, GAIN /CLOCK/ ICHAN
      PARAMETER NMAX = 1000
      INTEGER MASK
      DATA ZACC /(0.0D0, 0.0D0)/, MASK /Z'000F'/
      CALL LOGMSG(12HSTARTING RUN)
      TYPE 100
      ACCEPT 110, NSAMP
      ACCEPT *
      READ (5, SETUP)
      NSAMP = MIN(NSAMP, NMAX)
      QTOTAL = 0.0Q0
      DONE = .FALSE.
      K = 0
      DO WHILE (.NOT. DONE)
         K = K + 1
         READ (5, 120, END=20) NREAD, (RAW(I), I = 1, NREAD)
         NREAD = MIN(NREAD, MASK)
         DO I = 1, NCHAN
            ZSIG = (0.0D0, 1.0D0) * GAIN(I) * RAW(I)
            ZACC = ZACC + ZSIG
            ZLAST = ZSIG
         END DO
         DO 10 WHILE (I .GT. NCHAN .AND. K .LT. NSAMP)
            QTOTAL = QTOTAL + NREAD
            I = 0
   10    CONTINUE
         DONE = K .GE. NSAMP        ! last sample read
      ENDDO
   20 NOW = MINUTE()
      TYPE 130, NOW, (ICHAN(I), I = 1, NCHAN)
      TYPE *, "TOTAL", QTOTAL, ZLAST
      WRITE (6, SETUP)
      WRITE (6, 140) (GAIN(I), I = 1, NCHAN)
  100 FORMAT (' SAMPLES TO TAKE: ', $)
  110 FORMAT (I6)
  120 FORMAT (I3, <NCHAN>I4)
  130 FORMAT (' AT', I6, ' CHANNELS', <NCHAN>Z5)
  140 FORMAT (1X, 8O12)
      END
C
C     Minutes since the start of the run, from the clock channel.
      INTEGER FUNCTION MINUTE
      INCLUDE 'logdefs.inc'
      MINUTE = ICHAN(1) / 60
      END
C
C     Prints a message given as a Hollerith constant; the dollar sign
C     and the underscore take the implicit types of their own.
      SUBROUTINE LOGMSG(TEXT)
      IMPLICIT INTEGER ($, _), CHARACTER*12 (T)
      PRINT *, TEXT
      END
C
      FUNCTION SEED
      SEED = 0.5
      END
