C====>Begin Module SHAPES     File lower_both.f   All variables
C
C     Intrinsic functions
C
      intrinsic len, sqrt
C
C     Built-in functions
C
      integer len
C
C     External functions
C
      external fun, gauss
C
      double precision dble
C
      real fun, gauss
C
C     Statement functions
C
      real area
C
C     Parameter variables
C
      integer maxn
      parameter (maxn = 8)
      character*3 label
      parameter (label = 'N =')
      real half
      parameter (half = 0.5)
C
C     Argument variables
C
      character*(*) title
C
      integer lda, n
C
      logical out
C
      real a(lda,*)
C
C     Local variables
C
      character*(maxn+100) buffer
      character*(maxn) name
      character*(2*maxn+100) record
C
      double precision alongername
C
      integer n20001, n2000a, npr001, npr0012, nx1234
C
      real*8 d
      real e
      real r, w(0:maxn)
C
C     Common variables
C
      real z
C
      common // z
C
C     Common variables
C
      integer ix(maxn)
C
      real x, y
C
      common /grid/ x, y, ix
C
C     Equivalenced common variables
C
      real xx
C
C     Common variables
C
      real t1
C
      common /typed/ t1
C
C     Equivalenced common variables
C
      real t2
C
C     Namelists
C
      namelist /values/ n, d
C
C====>End Module   SHAPES     File lower_both.f
C====>Begin Module DONE       File lower_both.f   All variables
C
C     Argument variables
C
      integer k
C
C====>End Module   DONE       File lower_both.f
