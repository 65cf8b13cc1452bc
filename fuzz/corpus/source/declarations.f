*FUZZM
C     Every section of a declaration file, and the column grid.
      SUBROUTINE SHAPES(A, LDA, N, TITLE, FUN, OUT)
      INTRINSIC SQRT, LEN
      EXTERNAL FUN
      CHARACTER*(*) TITLE
      CHARACTER*3 LABEL
      PARAMETER (MAXN = 8, LABEL = 'N =', HALF = 0.5)
      CHARACTER*(MAXN) NAME
      CHARACTER*(MAXN+100) BUFFER
      CHARACTER*(2*MAXN+100) RECORD
      DIMENSION A(LDA, *), W(0:MAXN)
      REAL*8 D
      REAL*4 E
      LOGICAL OUT
      DOUBLE PRECISION ALONGERNAME
      COMMON /GRID/ X, Y, IX(MAXN)
      COMMON Z
      REAL T1
      COMMON /TYPED/ T1
      EQUIVALENCE (X, XX), (T1, T2)
      NAMELIST /VALUES/ N, D
      AREA(R) = HALF * R * R
      N20001 = 1
      NPR001 = 2
      NX1234 = 3
      N2000A = 4
      NPR0012 = 5
      NAME = TITLE
      BUFFER = NAME
      RECORD = BUFFER
      D = DBLE(N)
      E = FUN(D) + GAUSS(E)
      ALONGERNAME = D
      W(0) = SQRT(AREA(Z)) + LEN(LABEL)
      IF (OUT) WRITE (*, VALUES)
      IF (OUT) PRINT *, RECORD
      A(1, 1) = W(0) + X + Y + XX + T2 + IX(1) + N20001 + NPR001 + E
     &          + NX1234 + N2000A + NPR0012
      END
C     Everything declared: nothing to write when only undeclared names
C     are asked for.
      LOGICAL FUNCTION DONE(K)
      INTEGER K
      DONE = K .GT. 0
      END
C     A function whose header gives no type, with an ENTRY, a statement
C     function, an external function and a dummy procedure, none typed.
      FUNCTION RATIO(A, B, G)
      EXTERNAL G
      SQ(X) = X * X
      RATIO = SQ(A) / EXTF(B) + G(A)
      RETURN
      ENTRY RATIO2(A, B, G)
      RATIO2 = A + B
      END
      REAL FUNCTION TYPED(A)
      TYPED = A
      END
