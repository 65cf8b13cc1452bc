C     ORBIT: integrates a circular orbit with a fixed step and prints
C     the radius every 100 steps.  The program has a few real faults
C     in it, for the checker to find.
      PROGRAM ORBIT
      REAL X, Y, VX, VY, DT, R, E, EZERO, RMAX
      INTEGER NSTEP, I
      PARAMETER (NSTEP = 1000)
      DATA X, Y, VX, VY / 1.0, 0.0, 0.0, 1.0 /
      DT = 1/100
      DO 10 I = 1, NSTEP
         CALL STEP(X, Y, VX, VY, DT)
         IF (MOD(I, 100) .EQ. 0) THEN
            R = SQRT(X**2 + Y**2)
            E = 0.5 * (VX**2 + VY**2) - 1.0 / SQRT(X**2 + Y**2) + EZERO * R
            WRITE (*, 100) I, R, ENERGY
         END IF
   10 CONTINUE
  100 FORMAT (1X, I6, 2F12.6)
      END

      SUBROUTINE STEP(X, Y, VX, VY, DT, NSUB)
      REAL X, Y, VX, VY, DT, AX, AY, R3
      INTEGER NSUB
      R3 = (X**2 + Y**2)**1.5
      AX = -X / R3
      AY = -Y / R3
      VX = VX + AX * DT
      VY = VY + AY * DT
      X = X + VX * DT
      Y = Y + VY * DT
      END
