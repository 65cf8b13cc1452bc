C     A small library whose END lines were lost when it was copied.
C     Each header that follows an unfinished unit ends it; a FUNCTION
C     header is a header only as the first statement of a unit, so
C     after an unfinished unit it reads as a name.
      SUBROUTINE INIT
      COMMON /C/ R
      R = 1.0
      CHARACTER*8 FUNCTION LABEL(I)
      WRITE (LABEL, '(I8)') I
      RETURN
      BLOCK DATA
      COMMON /C/ R
      DATA R /0.0/
      FUNCTION AREA(S)
      AREA = S * S
      PROGRAM RUN
      CALL INIT
      PRINT *, AREA(2.0), LABEL(3)
      STOP
