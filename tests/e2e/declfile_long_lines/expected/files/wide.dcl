C====>Begin Module WIDE       File wide.f         All variables
C
C     Parameter variables
C
      CHARACTER*(*)       P1
      PARAMETER           (P1 = 'SHORT')
      CHARACTER*(*)       P2
      PARAMETER           
     x(P2 = 'A VALUE THAT NEEDS A LINE OF ITS OWN, BUT NO MORE')
      CHARACTER*(*)       P3
      PARAMETER           
     x(P3 = 'XXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX'
     x//' YZ   WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW
     xWWW END')
      CHARACTER*(*)       P4
      PARAMETER           
     x(P4 = 'QQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQQ'
     x'RRRRRRRRRR''')
C
C     Argument variables
C
      REAL                ARGUMENTNUMBERONE,        ARGUMENTNUMBERTWO
C
C     Common variables
C
      REAL                A01,         A02,         A03,         A04
      REAL                A05,         A06,         A07,         A08
      REAL                A09,         A10,         A11,         A12
      REAL                A13,         A14,         A15,         A16
      REAL                A17,         A18,         A19,         A20
      REAL                A21,         A22,         A23,         A24
      REAL                A25,         A26,         A27,         A28
      REAL                A29,         A30,         A31,         A32
      REAL                A33,         A34,         A35,         A36
      REAL                A37,         A38,         A39,         A40
      REAL                A41,         A42,         A43,         A44
      REAL                A45,         A46,         A47,         A48
      REAL                A49,         A50,         A51,         A52
      REAL                A53,         A54,         A55,         A56
      REAL                A57,         A58,         A59,         A60
      REAL                A61,         A62,         A63,         A64
      REAL                A65,         A66,         A67,         A68
      REAL                A69,         A70,         A71,         A72
      REAL                A73,         A74,         A75,         A76
      REAL                A77,         A78,         A79,         A80
      REAL                A81,         A82,         A83,         A84
      REAL                A85,         A86,         A87,         A88
      REAL                A89,         A90
C
      COMMON / BIG    /   A01,         A02,         A03,         A04
      COMMON / BIG    /   A05,         A06,         A07,         A08
      COMMON / BIG    /   A09,         A10,         A11,         A12
      COMMON / BIG    /   A13,         A14,         A15,         A16
      COMMON / BIG    /   A17,         A18,         A19,         A20
      COMMON / BIG    /   A21,         A22,         A23,         A24
      COMMON / BIG    /   A25,         A26,         A27,         A28
      COMMON / BIG    /   A29,         A30,         A31,         A32
      COMMON / BIG    /   A33,         A34,         A35,         A36
      COMMON / BIG    /   A37,         A38,         A39,         A40
      COMMON / BIG    /   A41,         A42,         A43,         A44
      COMMON / BIG    /   A45,         A46,         A47,         A48
      COMMON / BIG    /   A49,         A50,         A51,         A52
      COMMON / BIG    /   A53,         A54,         A55,         A56
      COMMON / BIG    /   A57,         A58,         A59,         A60
      COMMON / BIG    /   A61,         A62,         A63,         A64
      COMMON / BIG    /   A65,         A66,         A67,         A68
      COMMON / BIG    /   A69,         A70,         A71,         A72
      COMMON / BIG    /   A73,         A74,         A75,         A76
      COMMON / BIG    /   A77,         A78,         A79,         A80
      COMMON / BIG    /   A81,         A82,         A83,         A84
      COMMON / BIG    /   A85,         A86,         A87,         A88
      COMMON / BIG    /   A89,         A90
C
C     Namelists
C
      NAMELIST / ALL    / A01,         A02,         A03,         A04
     x,                   A05,         A06,         A07,         A08
     x,                   A09,         A10,         A11,         A12
     x,                   A13,         A14,         A15,         A16
     x,                   A17,         A18,         A19,         A20
     x,                   A21,         A22,         A23,         A24
     x,                   A25,         A26,         A27,         A28
     x,                   A29,         A30
C
C====>End Module   WIDE       File wide.f      
