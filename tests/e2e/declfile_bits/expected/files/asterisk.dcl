*====>Begin Module SHAPES     File asterisk.f     All variables
*
*     Intrinsic functions
*
      INTRINSIC           LEN,         SQRT
*
*     Built-in functions
*
      INTEGER             LEN
*
*     External functions
*
      EXTERNAL            FUN,         GAUSS
*
      DOUBLE PRECISION    DBLE
*
      REAL                FUN,         GAUSS
*
*     Statement functions
*
      REAL                AREA
*
*     Parameter variables
*
      INTEGER             MAXN
      PARAMETER           (MAXN = 8)
      CHARACTER*3         LABEL
      PARAMETER           (LABEL = 'N =')
      REAL                HALF
      PARAMETER           (HALF = 0.5)
*
*     Argument variables
*
      CHARACTER*(*)       TITLE
*
      INTEGER             LDA,         N
*
      LOGICAL             OUT
*
      REAL                A(LDA,*)
*
*     Local variables
*
      CHARACTER*(MAXN+100)             BUFFER
      CHARACTER*(MAXN)    NAME
      CHARACTER*(2*MAXN+100)           RECORD
*
      DOUBLE PRECISION    ALONGERNAME
*
      INTEGER             N20001,      N2000A,      NPR001,      NPR0012
      INTEGER             NX1234
*
      REAL*8              D
      REAL                E
      REAL                R,           W(0:MAXN)
*
*     Common variables
*
      REAL                Z
*
      COMMON /        /   Z
*
*     Common variables
*
      INTEGER             IX(MAXN)
*
      REAL                X,           Y
*
      COMMON / GRID   /   X,           Y,           IX
*
*     Equivalenced common variables
*
      REAL                XX
*
*     Common variables
*
      REAL                T1
*
      COMMON / TYPED  /   T1
*
*     Equivalenced common variables
*
      REAL                T2
*
*     Namelists
*
      NAMELIST / VALUES / N,           D
*
*====>End Module   SHAPES     File asterisk.f  
*====>Begin Module DONE       File asterisk.f     All variables
*
*     Argument variables
*
      INTEGER             K
*
*====>End Module   DONE       File asterisk.f  
