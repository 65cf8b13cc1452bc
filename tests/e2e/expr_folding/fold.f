C     Integer constant folding, seen through the reports that depend on
C     the folded value: 1/(e - v) divides by zero exactly when e folds
C     to v.
      SUBROUTINE FOLD(I)
      INTEGER I, N
      CHARACTER*10 S, T*4
C     The four operations.
      N = 1 / (7 / 2 - 3)
      N = 1 / (-7 / 2 + 3)
      N = 1 / (2 + 3 * 4 - 14)
      N = 1 / (2 ** 10 - 1024)
      N = 1 / (-(5) + 5)
C     Quotients and powers that fold to 0.
      N = 1 / 3
      N = 2 ** (-1)
      N = 1 / (1 ** (-3) + (-1) ** (-3))
C     Division by a constant 0, and 0 to a negative power.
      N = 5 / 0
      N = 0 ** (-1)
      N = 0 ** (-2147483647 - 1)
C     Wrap-around in 32 bits.
      N = 1 / (2147483647 + 1 + 2147483647 + 1)
      N = 1 / (65536 * 65536)
      N = 1 / ((-2147483647 - 1) / (-1) + 2147483647 + 1)
      N = 1 / (2 ** 32)
C     (a large power folds to a value that is not 0: no report)
      N = 1 / (3 ** 2147483647 + 1 - 3 ** 2147483647)
C     Logical operators on integers fold bitwise.
      N = 1 / ((12 .AND. 10) - 8)
      N = 1 / ((12 .OR. 10) - 14)
      N = 1 / ((12 .NEQV. 10) - 6)
      N = 1 / ((12 .EQV. 10) + 7)
      N = 1 / ((.NOT. 0) + 1)
C     A variable stops the folding: no report.
      N = 1 / (I - I)
C     Integer intrinsics with constant arguments.
      N = 1 / (MOD(7, -2) - 1)
      N = 1 / (MOD(-7, 2) + 1)
      N = 1 / (SIGN(3, -1) + 3)
      N = 1 / (ISIGN(-3, 0) - 3)
      N = 1 / (DIM(2, 5))
      N = 1 / (IDIM(5, 2) - 3)
      N = 1 / (MAX0(3, 9, 4) - 9)
      N = 1 / (MIN(3, 9, -4) + 4)
      N = 1 / (IABS(-5) - 5)
      N = 1 / (ABS(-5) - 5)
      N = 1 / (INDEX('ABCB', 'CB') - 3)
      N = 1 / (INDEX('ABCB', 'X'))
      N = 1 / (ICHAR('A') - 65)
      N = 1 / (LEN(S) - 10)
      N = 1 / (LEN('ABC' // 'DE') - 5)
C     Extremes wrap around in 32 bits.
      N = 1 / (MOD(-2147483647 - 1, -1))
      N = 1 / (ABS(-2147483647 - 1) + 2147483647 + 1)
      N = 1 / (DIM(2147483647, -2147483647 - 1) + 1)
      N = MOD(7, 0)
C     Not folded: a variable or a real argument.
      N = 1 / (MOD(I, 2) - 1)
      N = 1 / (INT(ABS(-5.0)) - 5)
C     Substring limits from folded indices.
      T = S(2 * 3:2 + 2)
      T = S(1:2 ** 4)
      T = S(0:2)
      T = S(I:I + 1)
      T = S(4:)
      T = S(:4)
C     A substring of a number: one report, nothing follows from it.
      T = I(1:2)
      I(1:2) = T
      END
