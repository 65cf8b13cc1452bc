C====>Begin Module SHAPES     File undeclared.f   Undeclared variables
C
      REAL                FUN,         GAUSS
C
C     Statement functions
C
      REAL                AREA
C
C     Parameter variables
C
      INTEGER             MAXN
      PARAMETER           (MAXN = 8)
      REAL                HALF
      PARAMETER           (HALF = 0.5)
C
C     Argument variables
C
      INTEGER             LDA,         N
C
      REAL                A(LDA,*)
C
C     Local variables
C
      INTEGER             N20001,      N2000A,      NPR001,      NPR0012
      INTEGER             NX1234
C
      REAL                R,           W(0:MAXN)
C
C     Common variables
C
      REAL                Z
C
C     Common variables
C
      INTEGER             IX(MAXN)
C
      REAL                X,           Y
C
C     Equivalenced common variables
C
      REAL                XX
C
C     Equivalenced common variables
C
      REAL                T2
C
C====>End Module   SHAPES     File undeclared.f
