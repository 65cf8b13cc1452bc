C====>Begin Module SHAPES     File r_keywords.f   All variables
C
C     Intrinsic functions
C
      intrinsic           LEN,         SQRT
C
C     Built-in functions
C
      integer             LEN
C
C     External functions
C
      external            FUN,         GAUSS
C
      double precision    DBLE
C
      real                FUN,         GAUSS
C
C     Statement functions
C
      real                AREA
C
C     Parameter variables
C
      integer             MAXN
      parameter           (MAXN = 8)
      character*3         LABEL
      parameter           (LABEL = 'N =')
      real                HALF
      parameter           (HALF = 0.5)
C
C     Argument variables
C
      character*(*)       TITLE
C
      integer             LDA,         N
C
      logical             OUT
C
      real                A(LDA,*)
C
C     Local variables
C
      character*(MAXN+100)             BUFFER
      character*(MAXN)    NAME
      character*(2*MAXN+100)           RECORD
C
      double precision    ALONGERNAME
C
      integer             N20001,      N2000A,      NPR001,      NPR0012
      integer             NX1234
C
      real*8              D
      real                E
      real                R,           W(0:MAXN)
C
C     Common variables
C
      real                Z
C
      common /        /   Z
C
C     Common variables
C
      integer             IX(MAXN)
C
      real                X,           Y
C
      common / GRID   /   X,           Y,           IX
C
C     Equivalenced common variables
C
      real                XX
C
C     Common variables
C
      real                T1
C
      common / TYPED  /   T1
C
C     Equivalenced common variables
C
      real                T2
C
C     Namelists
C
      namelist / VALUES / N,           D
C
C====>End Module   SHAPES     File r_keywords.f
C====>Begin Module DONE       File r_keywords.f   All variables
C
C     Argument variables
C
      integer             K
C
C====>End Module   DONE       File r_keywords.f
