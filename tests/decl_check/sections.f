C     A program whose units have every section of a declaration file:
C     decl_check.py replaces or completes their declarations with the
C     generated ones, and the result must still compile and be read
C     without errors.
      PROGRAM DRIVE
      COMMON /GRID/ X, Y, IX(4)
      COMMON Z
      EXTERNAL TWICE
      REAL TWICE
      DIMENSION A(3, 3)
      LOGICAL OUT
      CHARACTER*8 TITLE
      TITLE = 'GRID'
      OUT = .FALSE.
      X = 1.0
      Y = 2.0
      Z = 3.0
      CALL SHAPES(A, 3, 3, TITLE, TWICE, OUT)
      PRINT *, A(1, 1), IX(1)
      END

      SUBROUTINE SHAPES(A, LDA, N, TITLE, FUN, OUT)
      INTRINSIC SQRT, LEN
      EXTERNAL FUN
      REAL FUN, GAUSS
      EXTERNAL GAUSS
      CHARACTER*(*) TITLE, LONG
      CHARACTER*3 LABEL
      PARAMETER (MAXN = 8, LABEL = 'N =', HALF = 0.5)
      PARAMETER (LONG = 'A VALUE LONG ENOUGH TO TAKE MORE THAN ONE
     & LINE OF A DECLARATION FILE, WITH BLANKS')
      CHARACTER*(MAXN) NAME
      DIMENSION A(LDA, *), W(0:MAXN)
      REAL*8 D
      REAL*4 E
      LOGICAL OUT
      DOUBLE PRECISION ALONGERNAME
      COMMON /GRID/ X, Y, IX(4)
      COMMON Z
      REAL T1
      COMMON /TYPED/ T1
      EQUIVALENCE (X, XX), (T1, T2)
      NAMELIST /VALUES/ N, D
      REAL AREA
      AREA(R) = HALF * R * R
      NAME = TITLE
      D = DBLE(N)
      E = FUN(REAL(D)) + GAUSS(E)
      ALONGERNAME = D
      W(0) = SQRT(AREA(Z)) + LEN(LABEL) + LEN(LONG)
      IF (OUT) WRITE (*, VALUES)
      IX(1) = INT(ALONGERNAME) + LEN(NAME)
      A(1, 1) = W(0) + X + Y + XX + E + T2
      END

      REAL FUNCTION TWICE(V)
      TWICE = 2.0 * V
      END

      REAL FUNCTION GAUSS(V)
      GAUSS = EXP(-V * V)
      END

      BLOCK DATA
      COMMON /GRID/ X, Y, IX(4)
      DATA X, Y, IX / 2*0.0, 4*0 /
      END
