      PROGRAM VMS
      INCLUDE 'defs/LIST'
      INCLUDE 'defs'
      INCLUDE 'defs.f/NOLIST'
      END
