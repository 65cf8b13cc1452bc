      PROGRAM NOPATH
      INTEGER I
      LOGICAL L
      I = 1
      GO TO 10
      I = 2
   10 CONTINUE
      GO TO 20
  100 FORMAT (1X)
   20 CONTINUE
      IF (I .GT. 0) THEN
         GO TO 30
      ELSE
         STOP
      END IF
   30 IF (L) GO TO 40
      I = 3
   40 CONTINUE
      STOP
      END
      SUBROUTINE A
      RETURN
      SUBROUTINE B
      I = 1
      STOP
      CALL A
      END
