c====>Begin Module SHAPES     File h_comments.f   All variables
c
c     Intrinsic functions
c
      INTRINSIC           LEN,         SQRT
c
c     Built-in functions
c
      INTEGER             LEN
c
c     External functions
c
      EXTERNAL            FUN,         GAUSS
c
      DOUBLE PRECISION    DBLE
c
      REAL                FUN,         GAUSS
c
c     Statement functions
c
      REAL                AREA
c
c     Parameter variables
c
      INTEGER             MAXN
      PARAMETER           (MAXN = 8)
      CHARACTER*3         LABEL
      PARAMETER           (LABEL = 'N =')
      REAL                HALF
      PARAMETER           (HALF = 0.5)
c
c     Argument variables
c
      CHARACTER*(*)       TITLE
c
      INTEGER             LDA,         N
c
      LOGICAL             OUT
c
      REAL                A(LDA,*)
c
c     Local variables
c
      CHARACTER*(MAXN+100)             BUFFER
      CHARACTER*(MAXN)    NAME
      CHARACTER*(2*MAXN+100)           RECORD
c
      DOUBLE PRECISION    ALONGERNAME
c
      INTEGER             N20001,      N2000A,      NPR001,      NPR0012
      INTEGER             NX1234
c
      REAL*8              D
      REAL                E
      REAL                R,           W(0:MAXN)
c
c     Common variables
c
      REAL                Z
c
      COMMON /        /   Z
c
c     Common variables
c
      INTEGER             IX(MAXN)
c
      REAL                X,           Y
c
      COMMON / GRID   /   X,           Y,           IX
c
c     Equivalenced common variables
c
      REAL                XX
c
c     Common variables
c
      REAL                T1
c
      COMMON / TYPED  /   T1
c
c     Equivalenced common variables
c
      REAL                T2
c
c     Namelists
c
      NAMELIST / VALUES / N,           D
c
c====>End Module   SHAPES     File h_comments.f
c====>Begin Module DONE       File h_comments.f   All variables
c
c     Argument variables
c
      INTEGER             K
c
c====>End Module   DONE       File h_comments.f
