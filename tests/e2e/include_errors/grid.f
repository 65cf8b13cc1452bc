C     Sets up a uniform grid on the unit square.
      SUBROUTINE GRID
      INCLUDE 'geom.inc'
      INTEGER I
      DX = 1.0 / (NX - 1)
      DY = 1.0 / (NY - 1)
      DO 10 I = 1, NX
         XG(I) = (I - 1) * DX
   10 CONTINUE
      DO 20 I = 1, NY
         YG(I) = (I - 1) * DY)
   20 CONTINUE
      END
