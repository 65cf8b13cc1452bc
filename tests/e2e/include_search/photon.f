C     Photon energies of a table of spectral lines.
      PROGRAM PHOTON
      INCLUDE 'consts.inc'
      INCLUDE 'shared.inc'
      INCLUDE 'spectra.inc'
      INCLUDE 'missing.inc'
      DOUBLE PRECISION ENERGY
      INTEGER I
      DO 10 I = 1, NSPEC
         ENERGY = H * C / WAVE(I)
         WRITE (6, 100) SPNAME(I), ENERGY, ENERGY * AVOGAD
   10 CONTINUE
  100 FORMAT (1X, A8, 2D16.8)
      END
