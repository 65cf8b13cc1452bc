C====>Begin Module SHAPES     File ower_names.f   All variables
C
C     Intrinsic functions
C
      INTRINSIC           len,         sqrt
C
C     Built-in functions
C
      INTEGER             len
C
C     External functions
C
      EXTERNAL            fun,         gauss
C
      DOUBLE PRECISION    dble
C
      REAL                fun,         gauss
C
C     Statement functions
C
      REAL                area
C
C     Parameter variables
C
      INTEGER             maxn
      PARAMETER           (maxn = 8)
      CHARACTER*3         label
      PARAMETER           (label = 'N =')
      REAL                half
      PARAMETER           (half = 0.5)
C
C     Argument variables
C
      CHARACTER*(*)       title
C
      INTEGER             lda,         n
C
      LOGICAL             out
C
      REAL                a(lda,*)
C
C     Local variables
C
      CHARACTER*(maxn+100)             buffer
      CHARACTER*(maxn)    name
      CHARACTER*(2*maxn+100)           record
C
      DOUBLE PRECISION    alongername
C
      INTEGER             n20001,      n2000a,      npr001,      npr0012
      INTEGER             nx1234
C
      REAL*8              d
      REAL                e
      REAL                r,           w(0:maxn)
C
C     Common variables
C
      REAL                z
C
      COMMON /        /   z
C
C     Common variables
C
      INTEGER             ix(maxn)
C
      REAL                x,           y
C
      COMMON / grid   /   x,           y,           ix
C
C     Equivalenced common variables
C
      REAL                xx
C
C     Common variables
C
      REAL                t1
C
      COMMON / typed  /   t1
C
C     Equivalenced common variables
C
      REAL                t2
C
C     Namelists
C
      NAMELIST / values / n,           d
C
C====>End Module   SHAPES     File ower_names.f
C====>Begin Module DONE       File ower_names.f   All variables
C
C     Argument variables
C
      INTEGER             k
C
C====>End Module   DONE       File ower_names.f
