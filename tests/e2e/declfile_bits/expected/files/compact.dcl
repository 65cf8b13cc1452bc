C====>Begin Module SHAPES     File compact.f      All variables
C
C     Intrinsic functions
C
      INTRINSIC LEN, SQRT
C
C     Built-in functions
C
      INTEGER LEN
C
C     External functions
C
      EXTERNAL FUN, GAUSS
C
      DOUBLE PRECISION DBLE
C
      REAL FUN, GAUSS
C
C     Statement functions
C
      REAL AREA
C
C     Parameter variables
C
      INTEGER MAXN
      PARAMETER (MAXN = 8)
      CHARACTER*3 LABEL
      PARAMETER (LABEL = 'N =')
      REAL HALF
      PARAMETER (HALF = 0.5)
C
C     Argument variables
C
      CHARACTER*(*) TITLE
C
      INTEGER LDA, N
C
      LOGICAL OUT
C
      REAL A(LDA,*)
C
C     Local variables
C
      CHARACTER*(MAXN+100) BUFFER
      CHARACTER*(MAXN) NAME
      CHARACTER*(2*MAXN+100) RECORD
C
      DOUBLE PRECISION ALONGERNAME
C
      INTEGER N20001, N2000A, NPR001, NPR0012, NX1234
C
      REAL*8 D
      REAL E
      REAL R, W(0:MAXN)
C
C     Common variables
C
      REAL Z
C
      COMMON // Z
C
C     Common variables
C
      INTEGER IX(MAXN)
C
      REAL X, Y
C
      COMMON /GRID/ X, Y, IX
C
C     Equivalenced common variables
C
      REAL XX
C
C     Common variables
C
      REAL T1
C
      COMMON /TYPED/ T1
C
C     Equivalenced common variables
C
      REAL T2
C
C     Namelists
C
      NAMELIST /VALUES/ N, D
C
C====>End Module   SHAPES     File compact.f   
C====>Begin Module DONE       File compact.f      All variables
C
C     Argument variables
C
      INTEGER K
C
C====>End Module   DONE       File compact.f   
