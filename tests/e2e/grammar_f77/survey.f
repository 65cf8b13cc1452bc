C     Survey reduction: reads the station table, finds the relief of
C     the ground and the spread of the stations, and prints a report.
      PROGRAM SURVEY
      IMPLICIT DOUBLE PRECISION (D), INTEGER (I-K, M-N)
      IMPLICIT LOGICAL (L), CHARACTER*8 (C)
      PARAMETER (MAXST = 50, NCOL = 3)
      PARAMETER (PI = 3.1415926, HALFPI = PI/2.0, EPS = 1.0E-6)
      INTEGER NST, IST, KOUNT(MAXST), IGO
      REAL X(MAXST), Y(MAXST), Z(0:MAXST-1), GRID(NCOL, -1:1)
      REAL XMEAN, XSD, ZLO, ZHI, AREA, RAD
      DOUBLE PRECISION DSUM, DSQ
      COMPLEX ZC, ZROT
      LOGICAL LDONE
      CHARACTER*20 TITLE, FNAME*12
      CHARACTER CNAME(MAXST)*8, CLINE*80, CQ*1
      COMMON KOUNT, /STNS/ NST, X, Y, Z /NAMES/ TITLE, CNAME
      EQUIVALENCE (DSUM, DSQ)
      EXTERNAL AVERAG
      INTRINSIC SQRT, ABS, MAX, MIN, CMPLX
      SAVE LDONE, /NAMES/
      DATA LDONE /.FALSE./, FNAME /'SURVEY.DAT'/
      DATA (KOUNT(I), I = 1, MAXST) / MAXST*0 /, ZC /(1.0, -2.5)/
      DATA GRID / 3*0.0, 2*1.5, -4.0E2, 3*.5 / CQ /1H'/
      SQR(A) = A*A
      HYPOT(A, B) = SQRT(SQR(A) + SQR(B))
      RELIEF() = ZHI - ZLO
C
      TITLE = 'STATION SURVEY'
      CALL LOADST(FNAME, NST, *900, *910)
      IF (NST .LE. 0) GO TO 900
      XMEAN = AVERAG(X, NST)
      CALL SPREAD(X, NST, XMEAN, XSD)
C     Arithmetic IF on the sign of the spread.
      IF (XSD - EPS) 20, 20, 30
   20 PRINT 8000, TITLE(1:14)
      GOTO 40
   30 ZLO = Z(0)
      ZHI = Z(0)
      DO 35, IST = 2, NST
         ZLO = MIN(ZLO, Z(IST-1))
         ZHI = MAX(ZHI, Z(IST-1))
   35 CONTINUE
   40 CONTINUE
C     Block IF with ELSE IF written both ways.
      IF (RELIEF() .GT. 100.0) THEN
         IGO = 1
      ELSE IF (RELIEF() .GT. 10.0) THEN
         IGO = 2
      ELSEIF (ABS(ZHI) .LT. EPS .AND. .NOT. LDONE) THEN
         IGO = 3
      ELSE
         IGO = 4
      END IF
C     Computed GO TO with and without the comma; assigned GO TO with no
C     list, with a list, and with a comma before the list.
      GO TO (50, 60, 70, 80), IGO
   50 ASSIGN 8010 TO IFMT
      ASSIGN 90 TO INEXT
      GO TO INEXT
   60 ASSIGN 8020 TO IFMT
      ASSIGN 90 TO INEXT
      GO TO INEXT (90)
   70 ASSIGN 8030 TO IFMT
      GO TO (90) IGO - 2
   80 ASSIGN 8040 TO IFMT
      ASSIGN 90 TO INEXT
      GO TO INEXT, (90, 100)
   90 PRINT IFMT, ZLO, ZHI
  100 CONTINUE
      DSUM = 0.0D0
      DO 110 IST = 1, NST
         DSUM = DSUM + DBLE(X(IST))**2 + DBLE(Y(IST))**2
         KOUNT(IST) = KOUNT(IST) + 1
  110 CONTINUE
      RAD = SNGL(DSQRT(DSQ / NST))
      ZROT = ZC * CMPLX(COS(HALFPI), SIN(HALFPI)) + (0.5, 0.25)
      AREA = PI * HYPOT(RAD, REAL(ZROT)) ** 2
      DO 130 IST = 1, NST, 2
         DO 120 J = 1, NCOL
            GRID(J, MOD(IST, 3) - 1) = X(IST) * J
  120    CONTINUE
         IF (CNAME(IST)(1:1) .EQ. CQ) CNAME(IST)(2:) = 'QUOTED'
         CLINE(:) = ' '
         CLINE(1:8) = CNAME(IST)
         CLINE(9:) = ' ' // CNAME(IST)(:4) // '-' // TITLE
         WRITE (6, '(1X, A)') CLINE
  130 CONTINUE
      IF (.NOT. LDONE) CALL REPORT(GRID, NCOL)
      LDONE = .TRUE.
      WRITE (6, 8050) XMEAN, XSD, AREA
      STOP
  900 STOP 'NO STATIONS'
  910 STOP 2
 8000 FORMAT (1X, A, ' IS FLAT')
 8010 FORMAT (' RELIEF ', 2F10.2, ' (HIGH)')
 8020 FORMAT (' RELIEF ', 2F10.2, ' (MEDIUM)')
 8030 FORMAT (' RELIEF ', 2(1X, F10.2), ' (LOW)')
 8040 FORMAT (' RELIEF ', 2(1X, F10.4), ' (NONE)')
 8050 FORMAT (/' MEAN', G14.6/' SPREAD', E14.6E2/' AREA', 1PE14.6)
      END
C
C     Mean of the first N values.
      REAL FUNCTION AVERAG(V, N)
      INTEGER N, I
      REAL V(*), TOTAL
      TOTAL = 0.0
      DO 10 I = 1, N
   10 TOTAL = TOTAL + V(I)
      AVERAG = TOTAL / REAL(N)
      RETURN
      END
C
C     Standard deviation about a given mean, and an entry that gives
C     the variance instead.
      SUBROUTINE SPREAD(V, N, VMEAN, SD)
      INTEGER N, I
      REAL V(1:*), VMEAN, SD, VAR, S
      LOGICAL SQROOT
      SQROOT = .TRUE.
      GO TO 5
      ENTRY VARNCE(V, N, VMEAN, SD)
      SQROOT = .FALSE.
    5 S = 0.0
      DO 10 I = 1, N
         S = S + (V(I) - VMEAN)**2
   10 CONTINUE
      VAR = S / MAX(N - 1, 1)
      IF (SQROOT) THEN
         SD = SQRT(VAR)
      ELSE
         SD = VAR
      ENDIF
      END
C
C     Reads the station table; the alternate returns are taken when the
C     file cannot be opened and when it holds no stations.
      SUBROUTINE LOADST(FNAME, NST, *, *)
      CHARACTER*(*) FNAME
      INTEGER NST, IOS, MAXST
      PARAMETER (MAXST = 50)
      REAL X(MAXST), Y(MAXST), Z(MAXST)
      INTEGER KOUNT
      COMMON // KOUNT(MAXST)
      COMMON /STNS/ N, X, Y, Z
      CHARACTER*20 TITLE, CNAME(MAXST)*8
      COMMON /NAMES/ TITLE, CNAME
      OPEN (UNIT=10, FILE=FNAME, STATUS='OLD', ERR=90, IOSTAT=IOS)
      NST = 0
   10 READ (10, 1000, END=20) CNAME(NST+1), X(NST+1), Y(NST+1), Z(NST+1)
      NST = NST + 1
      KOUNT(NST) = 0
      IF (NST .LT. MAXST) GO TO 10
   20 CLOSE (10)
      N = NST
      IF (NST .EQ. 0) RETURN 2
      RETURN
   90 RETURN 1
 1000 FORMAT (A8, 3F10.0)
      END
C
C     Prints the grid.
      SUBROUTINE REPORT(G, M)
      INTEGER M, I, J
      REAL G(M, 3)
      WRITE (*, *) 'GRID'
      WRITE (*, '(1X, 3F8.2)') ((G(I, J), J = 1, 3), I = 1, M)
      PRINT *, 'ROWS', M
      END
