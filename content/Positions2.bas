Attribute VB_Name = "Positions2"
Public Sub SetPositions2()

  AnswerPositions(1,  1, 1) = 880
  AnswerPositions(1,  1, 2) = 2640
  AnswerPositions(1,  1, 3) = 4945
  AnswerPositions(1,  1, 4) = 455
  AnswerPositions(1,  2, 1) = 880
  AnswerPositions(1,  2, 2) = 3600
  AnswerPositions(1,  2, 3) = 5445
  AnswerPositions(1,  2, 4) = 455
  AnswerPositions(1,  3, 1) = 880
  AnswerPositions(1,  3, 2) = 4560
  AnswerPositions(1,  3, 3) = 6095
  AnswerPositions(1,  3, 4) = 455

  ExplainPositions(1, 1) = 5850
  ExplainPositions(1, 2) = 2650
  ExplainPositions(1, 3) = 3450
  ExplainPositions(1, 4) = 2450

  AnswerPositions(2,  1, 1) = 880
  AnswerPositions(2,  1, 2) = 2640
  AnswerPositions(2,  1, 3) = 4480
  AnswerPositions(2,  1, 4) = 455
  AnswerPositions(2,  2, 1) = 880
  AnswerPositions(2,  2, 2) = 3600
  AnswerPositions(2,  2, 3) = 4385
  AnswerPositions(2,  2, 4) = 455
  AnswerPositions(2,  3, 1) = 880
  AnswerPositions(2,  3, 2) = 4560
  AnswerPositions(2,  3, 3) = 4680
  AnswerPositions(2,  3, 4) = 455

  ExplainPositions(2, 1) = 5600
  ExplainPositions(2, 2) = 2650
  ExplainPositions(2, 3) = 3700
  ExplainPositions(2, 4) = 3150

  AnswerPositions(3,  1, 1) = 880
  AnswerPositions(3,  1, 2) = 2640
  AnswerPositions(3,  1, 3) = 4395
  AnswerPositions(3,  1, 4) = 455
  AnswerPositions(3,  2, 1) = 880
  AnswerPositions(3,  2, 2) = 3600
  AnswerPositions(3,  2, 3) = 4130
  AnswerPositions(3,  2, 4) = 455
  AnswerPositions(3,  3, 1) = 880
  AnswerPositions(3,  3, 2) = 4560
  AnswerPositions(3,  3, 3) = 4650
  AnswerPositions(3,  3, 4) = 455

  ExplainPositions(3, 1) = 5550
  ExplainPositions(3, 2) = 2650
  ExplainPositions(3, 3) = 3750
  ExplainPositions(3, 4) = 3150

  AnswerPositions(4,  1, 1) = 880
  AnswerPositions(4,  1, 2) = 2640
  AnswerPositions(4,  1, 3) = 3695
  AnswerPositions(4,  1, 4) = 455
  AnswerPositions(4,  2, 1) = 880
  AnswerPositions(4,  2, 2) = 3600
  AnswerPositions(4,  2, 3) = 3695
  AnswerPositions(4,  2, 4) = 455
  AnswerPositions(4,  3, 1) = 880
  AnswerPositions(4,  3, 2) = 4560
  AnswerPositions(4,  3, 3) = 3695
  AnswerPositions(4,  3, 4) = 455

  ExplainPositions(4, 1) = 5450
  ExplainPositions(4, 2) = 2650
  ExplainPositions(4, 3) = 3850
  ExplainPositions(4, 4) = 2750

  AnswerPositions(5,  1, 1) = 880
  AnswerPositions(5,  1, 2) = 2640
  AnswerPositions(5,  1, 3) = 4765
  AnswerPositions(5,  1, 4) = 455
  AnswerPositions(5,  2, 1) = 880
  AnswerPositions(5,  2, 2) = 3600
  AnswerPositions(5,  2, 3) = 4430
  AnswerPositions(5,  2, 4) = 455
  AnswerPositions(5,  3, 1) = 880
  AnswerPositions(5,  3, 2) = 4560
  AnswerPositions(5,  3, 3) = 4335
  AnswerPositions(5,  3, 4) = 455

  ExplainPositions(5, 1) = 5650
  ExplainPositions(5, 2) = 2650
  ExplainPositions(5, 3) = 3650
  ExplainPositions(5, 4) = 3150

  AnswerPositions(6,  1, 1) = 1080
  AnswerPositions(6,  1, 2) = 2840
  AnswerPositions(6,  1, 3) = 1695
  AnswerPositions(6,  1, 4) = 455
  AnswerPositions(6,  2, 1) = 4030
  AnswerPositions(6,  2, 2) = 2850
  AnswerPositions(6,  2, 3) = 1695
  AnswerPositions(6,  2, 4) = 455
  AnswerPositions(6,  3, 1) = 7080
  AnswerPositions(6,  3, 2) = 2860
  AnswerPositions(6,  3, 3) = 1695
  AnswerPositions(6,  3, 4) = 455

  ExplainPositions(6, 1) = 1100
  ExplainPositions(6, 2) = 4150
  ExplainPositions(6, 3) = 7700
  ExplainPositions(6, 4) = 1450

  AnswerPositions(7,  1, 1) = 880
  AnswerPositions(7,  1, 2) = 2640
  AnswerPositions(7,  1, 3) = 4990
  AnswerPositions(7,  1, 4) = 455
  AnswerPositions(7,  2, 1) = 880
  AnswerPositions(7,  2, 2) = 3600
  AnswerPositions(7,  2, 3) = 4600
  AnswerPositions(7,  2, 4) = 455
  AnswerPositions(7,  3, 1) = 880
  AnswerPositions(7,  3, 2) = 4560
  AnswerPositions(7,  3, 3) = 4110
  AnswerPositions(7,  3, 4) = 455

  ExplainPositions(7, 1) = 5850
  ExplainPositions(7, 2) = 2650
  ExplainPositions(7, 3) = 3450
  ExplainPositions(7, 4) = 2825

  AnswerPositions(8,  1, 1) = 880
  AnswerPositions(8,  1, 2) = 2640
  AnswerPositions(8,  1, 3) = 3845
  AnswerPositions(8,  1, 4) = 455
  AnswerPositions(8,  2, 1) = 880
  AnswerPositions(8,  2, 2) = 4100
  AnswerPositions(8,  2, 3) = 3795
  AnswerPositions(8,  2, 4) = 455
  AnswerPositions(8,  3, 1) = 880
  AnswerPositions(8,  3, 2) = 5560
  AnswerPositions(8,  3, 3) = 3745
  AnswerPositions(8,  3, 4) = 455

  ExplainPositions(8, 1) = 5350
  ExplainPositions(8, 2) = 2650
  ExplainPositions(8, 3) = 3950
  ExplainPositions(8, 4) = 2450

  AnswerPositions(9,  1, 1) = 880
  AnswerPositions(9,  1, 2) = 2640
  AnswerPositions(9,  1, 3) = 4440
  AnswerPositions(9,  1, 4) = 455
  AnswerPositions(9,  2, 1) = 880
  AnswerPositions(9,  2, 2) = 3600
  AnswerPositions(9,  2, 3) = 4540
  AnswerPositions(9,  2, 4) = 455
  AnswerPositions(9,  3, 1) = 880
  AnswerPositions(9,  3, 2) = 4560
  AnswerPositions(9,  3, 3) = 4855
  AnswerPositions(9,  3, 4) = 455

  ExplainPositions(9, 1) = 5750
  ExplainPositions(9, 2) = 2650
  ExplainPositions(9, 3) = 3550
  ExplainPositions(9, 4) = 3150

  AnswerPositions(10,  1, 1) = 880
  AnswerPositions(10,  1, 2) = 2640
  AnswerPositions(10,  1, 3) = 4370
  AnswerPositions(10,  1, 4) = 455
  AnswerPositions(10,  2, 1) = 880
  AnswerPositions(10,  2, 2) = 3600
  AnswerPositions(10,  2, 3) = 4270
  AnswerPositions(10,  2, 4) = 455
  AnswerPositions(10,  3, 1) = 880
  AnswerPositions(10,  3, 2) = 4560
  AnswerPositions(10,  3, 3) = 4355
  AnswerPositions(10,  3, 4) = 455

  ExplainPositions(10, 1) = 5350
  ExplainPositions(10, 2) = 2650
  ExplainPositions(10, 3) = 3950
  ExplainPositions(10, 4) = 2825

  AnswerPositions(11,  1, 1) = 1080
  AnswerPositions(11,  1, 2) = 2840
  AnswerPositions(11,  1, 3) = 1790
  AnswerPositions(11,  1, 4) = 455
  AnswerPositions(11,  2, 1) = 4030
  AnswerPositions(11,  2, 2) = 2850
  AnswerPositions(11,  2, 3) = 1780
  AnswerPositions(11,  2, 4) = 455
  AnswerPositions(11,  3, 1) = 7080
  AnswerPositions(11,  3, 2) = 2860
  AnswerPositions(11,  3, 3) = 1790
  AnswerPositions(11,  3, 4) = 455

  ExplainPositions(11, 1) = 1100
  ExplainPositions(11, 2) = 3750
  ExplainPositions(11, 3) = 7700
  ExplainPositions(11, 4) = 1500

  AnswerPositions(12,  1, 1) = 930
  AnswerPositions(12,  1, 2) = 2640
  AnswerPositions(12,  1, 3) = 4375
  AnswerPositions(12,  1, 4) = 455
  AnswerPositions(12,  2, 1) = 930
  AnswerPositions(12,  2, 2) = 3600
  AnswerPositions(12,  2, 3) = 4045
  AnswerPositions(12,  2, 4) = 455
  AnswerPositions(12,  3, 1) = 930
  AnswerPositions(12,  3, 2) = 4560
  AnswerPositions(12,  3, 3) = 4630
  AnswerPositions(12,  3, 4) = 455

  ExplainPositions(12, 1) = 5600
  ExplainPositions(12, 2) = 2650
  ExplainPositions(12, 3) = 3700
  ExplainPositions(12, 4) = 3150

  AnswerPositions(13,  1, 1) = 930
  AnswerPositions(13,  1, 2) = 2640
  AnswerPositions(13,  1, 3) = 4405
  AnswerPositions(13,  1, 4) = 455
  AnswerPositions(13,  2, 1) = 930
  AnswerPositions(13,  2, 2) = 3600
  AnswerPositions(13,  2, 3) = 4720
  AnswerPositions(13,  2, 4) = 455
  AnswerPositions(13,  3, 1) = 930
  AnswerPositions(13,  3, 2) = 4560
  AnswerPositions(13,  3, 3) = 4365
  AnswerPositions(13,  3, 4) = 455

  ExplainPositions(13, 1) = 5650
  ExplainPositions(13, 2) = 2650
  ExplainPositions(13, 3) = 3650
  ExplainPositions(13, 4) = 3150

  AnswerPositions(14,  1, 1) = 930
  AnswerPositions(14,  1, 2) = 2640
  AnswerPositions(14,  1, 3) = 4945
  AnswerPositions(14,  1, 4) = 455
  AnswerPositions(14,  2, 1) = 930
  AnswerPositions(14,  2, 2) = 3600
  AnswerPositions(14,  2, 3) = 4140
  AnswerPositions(14,  2, 4) = 455
  AnswerPositions(14,  3, 1) = 930
  AnswerPositions(14,  3, 2) = 4560
  AnswerPositions(14,  3, 3) = 4645
  AnswerPositions(14,  3, 4) = 455

  ExplainPositions(14, 1) = 5850
  ExplainPositions(14, 2) = 2650
  ExplainPositions(14, 3) = 3450
  ExplainPositions(14, 4) = 3150

  AnswerPositions(15,  1, 1) = 930
  AnswerPositions(15,  1, 2) = 2640
  AnswerPositions(15,  1, 3) = 4490
  AnswerPositions(15,  1, 4) = 455
  AnswerPositions(15,  2, 1) = 930
  AnswerPositions(15,  2, 2) = 3600
  AnswerPositions(15,  2, 3) = 4495
  AnswerPositions(15,  2, 4) = 455
  AnswerPositions(15,  3, 1) = 930
  AnswerPositions(15,  3, 2) = 4560
  AnswerPositions(15,  3, 3) = 4315
  AnswerPositions(15,  3, 4) = 455

  ExplainPositions(15, 1) = 5450
  ExplainPositions(15, 2) = 2650
  ExplainPositions(15, 3) = 3850
  ExplainPositions(15, 4) = 3150

  AnswerPositions(16,  1, 1) = 930
  AnswerPositions(16,  1, 2) = 2640
  AnswerPositions(16,  1, 3) = 4480
  AnswerPositions(16,  1, 4) = 455
  AnswerPositions(16,  2, 1) = 930
  AnswerPositions(16,  2, 2) = 3600
  AnswerPositions(16,  2, 3) = 3985
  AnswerPositions(16,  2, 4) = 455
  AnswerPositions(16,  3, 1) = 930
  AnswerPositions(16,  3, 2) = 4560
  AnswerPositions(16,  3, 3) = 4540
  AnswerPositions(16,  3, 4) = 455

  ExplainPositions(16, 1) = 5500
  ExplainPositions(16, 2) = 2650
  ExplainPositions(16, 3) = 3800
  ExplainPositions(16, 4) = 3150

  AnswerPositions(17,  1, 1) = 930
  AnswerPositions(17,  1, 2) = 2640
  AnswerPositions(17,  1, 3) = 4375
  AnswerPositions(17,  1, 4) = 455
  AnswerPositions(17,  2, 1) = 930
  AnswerPositions(17,  2, 2) = 3600
  AnswerPositions(17,  2, 3) = 4585
  AnswerPositions(17,  2, 4) = 455
  AnswerPositions(17,  3, 1) = 930
  AnswerPositions(17,  3, 2) = 4560
  AnswerPositions(17,  3, 3) = 4445
  AnswerPositions(17,  3, 4) = 455

  ExplainPositions(17, 1) = 5550
  ExplainPositions(17, 2) = 2650
  ExplainPositions(17, 3) = 3750
  ExplainPositions(17, 4) = 3150

  AnswerPositions(18,  1, 1) = 1080
  AnswerPositions(18,  1, 2) = 2840
  AnswerPositions(18,  1, 3) = 1790
  AnswerPositions(18,  1, 4) = 455
  AnswerPositions(18,  2, 1) = 4030
  AnswerPositions(18,  2, 2) = 2850
  AnswerPositions(18,  2, 3) = 1780
  AnswerPositions(18,  2, 4) = 455
  AnswerPositions(18,  3, 1) = 7080
  AnswerPositions(18,  3, 2) = 2860
  AnswerPositions(18,  3, 3) = 1790
  AnswerPositions(18,  3, 4) = 455

  ExplainPositions(18, 1) = 525
  ExplainPositions(18, 2) = 3750
  ExplainPositions(18, 3) = 8850
  ExplainPositions(18, 4) = 1500

  AnswerPositions(19,  1, 1) = 930
  AnswerPositions(19,  1, 2) = 2640
  AnswerPositions(19,  1, 3) = 4490
  AnswerPositions(19,  1, 4) = 455
  AnswerPositions(19,  2, 1) = 930
  AnswerPositions(19,  2, 2) = 3600
  AnswerPositions(19,  2, 3) = 4255
  AnswerPositions(19,  2, 4) = 455
  AnswerPositions(19,  3, 1) = 930
  AnswerPositions(19,  3, 2) = 4560
  AnswerPositions(19,  3, 3) = 4195
  AnswerPositions(19,  3, 4) = 455

  ExplainPositions(19, 1) = 5450
  ExplainPositions(19, 2) = 2650
  ExplainPositions(19, 3) = 3850
  ExplainPositions(19, 4) = 2825

  AnswerPositions(20,  1, 1) = 930
  AnswerPositions(20,  1, 2) = 2640
  AnswerPositions(20,  1, 3) = 4240
  AnswerPositions(20,  1, 4) = 455
  AnswerPositions(20,  2, 1) = 930
  AnswerPositions(20,  2, 2) = 3600
  AnswerPositions(20,  2, 3) = 4480
  AnswerPositions(20,  2, 4) = 455
  AnswerPositions(20,  3, 1) = 930
  AnswerPositions(20,  3, 2) = 4560
  AnswerPositions(20,  3, 3) = 4235
  AnswerPositions(20,  3, 4) = 455

  ExplainPositions(20, 1) = 5450
  ExplainPositions(20, 2) = 2650
  ExplainPositions(20, 3) = 3850
  ExplainPositions(20, 4) = 3150

  AnswerPositions(21,  1, 1) = 930
  AnswerPositions(21,  1, 2) = 2640
  AnswerPositions(21,  1, 3) = 4335
  AnswerPositions(21,  1, 4) = 455
  AnswerPositions(21,  2, 1) = 930
  AnswerPositions(21,  2, 2) = 3600
  AnswerPositions(21,  2, 3) = 4560
  AnswerPositions(21,  2, 4) = 455
  AnswerPositions(21,  3, 1) = 930
  AnswerPositions(21,  3, 2) = 4560
  AnswerPositions(21,  3, 3) = 4780
  AnswerPositions(21,  3, 4) = 455

  ExplainPositions(21, 1) = 5750
  ExplainPositions(21, 2) = 2650
  ExplainPositions(21, 3) = 3550
  ExplainPositions(21, 4) = 3150

  AnswerPositions(22,  1, 1) = 930
  AnswerPositions(22,  1, 2) = 2640
  AnswerPositions(22,  1, 3) = 4650
  AnswerPositions(22,  1, 4) = 455
  AnswerPositions(22,  2, 1) = 930
  AnswerPositions(22,  2, 2) = 3600
  AnswerPositions(22,  2, 3) = 4585
  AnswerPositions(22,  2, 4) = 455
  AnswerPositions(22,  3, 1) = 930
  AnswerPositions(22,  3, 2) = 4560
  AnswerPositions(22,  3, 3) = 4515
  AnswerPositions(22,  3, 4) = 455

  ExplainPositions(22, 1) = 5600
  ExplainPositions(22, 2) = 2650
  ExplainPositions(22, 3) = 3700
  ExplainPositions(22, 4) = 3150

  AnswerPositions(23,  1, 1) = 930
  AnswerPositions(23,  1, 2) = 2640
  AnswerPositions(23,  1, 3) = 4030
  AnswerPositions(23,  1, 4) = 455
  AnswerPositions(23,  2, 1) = 930
  AnswerPositions(23,  2, 2) = 3600
  AnswerPositions(23,  2, 3) = 4150
  AnswerPositions(23,  2, 4) = 455
  AnswerPositions(23,  3, 1) = 930
  AnswerPositions(23,  3, 2) = 4560
  AnswerPositions(23,  3, 3) = 4580
  AnswerPositions(23,  3, 4) = 455

  ExplainPositions(23, 1) = 5550
  ExplainPositions(23, 2) = 2650
  ExplainPositions(23, 3) = 3750
  ExplainPositions(23, 4) = 2825

  AnswerPositions(24,  1, 1) = 930
  AnswerPositions(24,  1, 2) = 2640
  AnswerPositions(24,  1, 3) = 4820
  AnswerPositions(24,  1, 4) = 455
  AnswerPositions(24,  2, 1) = 930
  AnswerPositions(24,  2, 2) = 3600
  AnswerPositions(24,  2, 3) = 5015
  AnswerPositions(24,  2, 4) = 455
  AnswerPositions(24,  3, 1) = 930
  AnswerPositions(24,  3, 2) = 4560
  AnswerPositions(24,  3, 3) = 4610
  AnswerPositions(24,  3, 4) = 455

  ExplainPositions(24, 1) = 5850
  ExplainPositions(24, 2) = 2650
  ExplainPositions(24, 3) = 3450
  ExplainPositions(24, 4) = 3150

  AnswerPositions(25,  1, 1) = 930
  AnswerPositions(25,  1, 2) = 2640
  AnswerPositions(25,  1, 3) = 4455
  AnswerPositions(25,  1, 4) = 455
  AnswerPositions(25,  2, 1) = 930
  AnswerPositions(25,  2, 2) = 3600
  AnswerPositions(25,  2, 3) = 4670
  AnswerPositions(25,  2, 4) = 455
  AnswerPositions(25,  3, 1) = 930
  AnswerPositions(25,  3, 2) = 4560
  AnswerPositions(25,  3, 3) = 4670
  AnswerPositions(25,  3, 4) = 455

  ExplainPositions(25, 1) = 5600
  ExplainPositions(25, 2) = 2650
  ExplainPositions(25, 3) = 3700
  ExplainPositions(25, 4) = 3150

  AnswerPositions(26,  1, 1) = 930
  AnswerPositions(26,  1, 2) = 2640
  AnswerPositions(26,  1, 3) = 4595
  AnswerPositions(26,  1, 4) = 455
  AnswerPositions(26,  2, 1) = 930
  AnswerPositions(26,  2, 2) = 3600
  AnswerPositions(26,  2, 3) = 3980
  AnswerPositions(26,  2, 4) = 455
  AnswerPositions(26,  3, 1) = 930
  AnswerPositions(26,  3, 2) = 4560
  AnswerPositions(26,  3, 3) = 4490
  AnswerPositions(26,  3, 4) = 455

  ExplainPositions(26, 1) = 5550
  ExplainPositions(26, 2) = 2650
  ExplainPositions(26, 3) = 3750
  ExplainPositions(26, 4) = 3150

  AnswerPositions(27,  1, 1) = 1080
  AnswerPositions(27,  1, 2) = 2840
  AnswerPositions(27,  1, 3) = 1790
  AnswerPositions(27,  1, 4) = 455
  AnswerPositions(27,  2, 1) = 4030
  AnswerPositions(27,  2, 2) = 2850
  AnswerPositions(27,  2, 3) = 1780
  AnswerPositions(27,  2, 4) = 455
  AnswerPositions(27,  3, 1) = 7080
  AnswerPositions(27,  3, 2) = 2860
  AnswerPositions(27,  3, 3) = 1790
  AnswerPositions(27,  3, 4) = 455

  ExplainPositions(27, 1) = 525
  ExplainPositions(27, 2) = 3750
  ExplainPositions(27, 3) = 8850
  ExplainPositions(27, 4) = 1500

  AnswerPositions(28,  1, 1) = 930
  AnswerPositions(28,  1, 2) = 2640
  AnswerPositions(28,  1, 3) = 4070
  AnswerPositions(28,  1, 4) = 455
  AnswerPositions(28,  2, 1) = 930
  AnswerPositions(28,  2, 2) = 3600
  AnswerPositions(28,  2, 3) = 4510
  AnswerPositions(28,  2, 4) = 455
  AnswerPositions(28,  3, 1) = 930
  AnswerPositions(28,  3, 2) = 4560
  AnswerPositions(28,  3, 3) = 4550
  AnswerPositions(28,  3, 4) = 455

  ExplainPositions(28, 1) = 5500
  ExplainPositions(28, 2) = 2650
  ExplainPositions(28, 3) = 3800
  ExplainPositions(28, 4) = 2825

  AnswerPositions(29,  1, 1) = 930
  AnswerPositions(29,  1, 2) = 2640
  AnswerPositions(29,  1, 3) = 4580
  AnswerPositions(29,  1, 4) = 455
  AnswerPositions(29,  2, 1) = 930
  AnswerPositions(29,  2, 2) = 3600
  AnswerPositions(29,  2, 3) = 4460
  AnswerPositions(29,  2, 4) = 455
  AnswerPositions(29,  3, 1) = 930
  AnswerPositions(29,  3, 2) = 4560
  AnswerPositions(29,  3, 3) = 4575
  AnswerPositions(29,  3, 4) = 455

  ExplainPositions(29, 1) = 5550
  ExplainPositions(29, 2) = 2650
  ExplainPositions(29, 3) = 3750
  ExplainPositions(29, 4) = 3150

  AnswerPositions(30,  1, 1) = 930
  AnswerPositions(30,  1, 2) = 2640
  AnswerPositions(30,  1, 3) = 2900
  AnswerPositions(30,  1, 4) = 455
  AnswerPositions(30,  2, 1) = 930
  AnswerPositions(30,  2, 2) = 3600
  AnswerPositions(30,  2, 3) = 5025
  AnswerPositions(30,  2, 4) = 455
  AnswerPositions(30,  3, 1) = 930
  AnswerPositions(30,  3, 2) = 4560
  AnswerPositions(30,  3, 3) = 3475
  AnswerPositions(30,  3, 4) = 455

  ExplainPositions(30, 1) = 5850
  ExplainPositions(30, 2) = 2650
  ExplainPositions(30, 3) = 3450
  ExplainPositions(30, 4) = 3150

  AnswerPositions(31,  1, 1) = 930
  AnswerPositions(31,  1, 2) = 2640
  AnswerPositions(31,  1, 3) = 4455
  AnswerPositions(31,  1, 4) = 455
  AnswerPositions(31,  2, 1) = 930
  AnswerPositions(31,  2, 2) = 3600
  AnswerPositions(31,  2, 3) = 4395
  AnswerPositions(31,  2, 4) = 455
  AnswerPositions(31,  3, 1) = 930
  AnswerPositions(31,  3, 2) = 4560
  AnswerPositions(31,  3, 3) = 3965
  AnswerPositions(31,  3, 4) = 455

  ExplainPositions(31, 1) = 5400
  ExplainPositions(31, 2) = 2650
  ExplainPositions(31, 3) = 3900
  ExplainPositions(31, 4) = 2825

  AnswerPositions(32,  1, 1) = 1080
  AnswerPositions(32,  1, 2) = 2840
  AnswerPositions(32,  1, 3) = 1950
  AnswerPositions(32,  1, 4) = 455
  AnswerPositions(32,  2, 1) = 4030
  AnswerPositions(32,  2, 2) = 2850
  AnswerPositions(32,  2, 3) = 1935
  AnswerPositions(32,  2, 4) = 455
  AnswerPositions(32,  3, 1) = 7080
  AnswerPositions(32,  3, 2) = 2860
  AnswerPositions(32,  3, 3) = 1950
  AnswerPositions(32,  3, 4) = 455

  ExplainPositions(32, 1) = 1100
  ExplainPositions(32, 2) = 4000
  ExplainPositions(32, 3) = 7700
  ExplainPositions(32, 4) = 1500

  AnswerPositions(33,  1, 1) = 930
  AnswerPositions(33,  1, 2) = 2640
  AnswerPositions(33,  1, 3) = 3790
  AnswerPositions(33,  1, 4) = 455
  AnswerPositions(33,  2, 1) = 930
  AnswerPositions(33,  2, 2) = 3600
  AnswerPositions(33,  2, 3) = 4535
  AnswerPositions(33,  2, 4) = 455
  AnswerPositions(33,  3, 1) = 930
  AnswerPositions(33,  3, 2) = 4560
  AnswerPositions(33,  3, 3) = 4010
  AnswerPositions(33,  3, 4) = 455

  ExplainPositions(33, 1) = 5500
  ExplainPositions(33, 2) = 2650
  ExplainPositions(33, 3) = 3800
  ExplainPositions(33, 4) = 3150

  AnswerPositions(34,  1, 1) = 930
  AnswerPositions(34,  1, 2) = 2640
  AnswerPositions(34,  1, 3) = 4280
  AnswerPositions(34,  1, 4) = 455
  AnswerPositions(34,  2, 1) = 930
  AnswerPositions(34,  2, 2) = 3600
  AnswerPositions(34,  2, 3) = 4045
  AnswerPositions(34,  2, 4) = 455
  AnswerPositions(34,  3, 1) = 930
  AnswerPositions(34,  3, 2) = 4560
  AnswerPositions(34,  3, 3) = 4320
  AnswerPositions(34,  3, 4) = 455

  ExplainPositions(34, 1) = 5350
  ExplainPositions(34, 2) = 2650
  ExplainPositions(34, 3) = 3950
  ExplainPositions(34, 4) = 2825

  AnswerPositions(35,  1, 1) = 930
  AnswerPositions(35,  1, 2) = 2640
  AnswerPositions(35,  1, 3) = 4355
  AnswerPositions(35,  1, 4) = 455
  AnswerPositions(35,  2, 1) = 930
  AnswerPositions(35,  2, 2) = 3600
  AnswerPositions(35,  2, 3) = 4640
  AnswerPositions(35,  2, 4) = 455
  AnswerPositions(35,  3, 1) = 930
  AnswerPositions(35,  3, 2) = 4560
  AnswerPositions(35,  3, 3) = 3275
  AnswerPositions(35,  3, 4) = 455

  ExplainPositions(35, 1) = 5600
  ExplainPositions(35, 2) = 2650
  ExplainPositions(35, 3) = 3700
  ExplainPositions(35, 4) = 3150

  AnswerPositions(36,  1, 1) = 930
  AnswerPositions(36,  1, 2) = 2640
  AnswerPositions(36,  1, 3) = 4585
  AnswerPositions(36,  1, 4) = 455
  AnswerPositions(36,  2, 1) = 930
  AnswerPositions(36,  2, 2) = 3600
  AnswerPositions(36,  2, 3) = 4765
  AnswerPositions(36,  2, 4) = 455
  AnswerPositions(36,  3, 1) = 930
  AnswerPositions(36,  3, 2) = 4560
  AnswerPositions(36,  3, 3) = 4445
  AnswerPositions(36,  3, 4) = 455

  ExplainPositions(36, 1) = 5700
  ExplainPositions(36, 2) = 2650
  ExplainPositions(36, 3) = 3600
  ExplainPositions(36, 4) = 3150

  AnswerPositions(37,  1, 1) = 930
  AnswerPositions(37,  1, 2) = 2640
  AnswerPositions(37,  1, 3) = 4705
  AnswerPositions(37,  1, 4) = 455
  AnswerPositions(37,  2, 1) = 930
  AnswerPositions(37,  2, 2) = 3600
  AnswerPositions(37,  2, 3) = 4675
  AnswerPositions(37,  2, 4) = 455
  AnswerPositions(37,  3, 1) = 930
  AnswerPositions(37,  3, 2) = 4560
  AnswerPositions(37,  3, 3) = 3955
  AnswerPositions(37,  3, 4) = 455

  ExplainPositions(37, 1) = 5650
  ExplainPositions(37, 2) = 2650
  ExplainPositions(37, 3) = 3650
  ExplainPositions(37, 4) = 3150

  AnswerPositions(38,  1, 1) = 930
  AnswerPositions(38,  1, 2) = 2640
  AnswerPositions(38,  1, 3) = 4845
  AnswerPositions(38,  1, 4) = 455
  AnswerPositions(38,  2, 1) = 930
  AnswerPositions(38,  2, 2) = 3600
  AnswerPositions(38,  2, 3) = 4350
  AnswerPositions(38,  2, 4) = 455
  AnswerPositions(38,  3, 1) = 930
  AnswerPositions(38,  3, 2) = 4560
  AnswerPositions(38,  3, 3) = 4305
  AnswerPositions(38,  3, 4) = 455

  ExplainPositions(38, 1) = 5800
  ExplainPositions(38, 2) = 2650
  ExplainPositions(38, 3) = 3500
  ExplainPositions(38, 4) = 2825

  AnswerPositions(39,  1, 1) = 930
  AnswerPositions(39,  1, 2) = 2640
  AnswerPositions(39,  1, 3) = 4275
  AnswerPositions(39,  1, 4) = 455
  AnswerPositions(39,  2, 1) = 930
  AnswerPositions(39,  2, 2) = 3600
  AnswerPositions(39,  2, 3) = 4015
  AnswerPositions(39,  2, 4) = 455
  AnswerPositions(39,  3, 1) = 930
  AnswerPositions(39,  3, 2) = 4560
  AnswerPositions(39,  3, 3) = 4610
  AnswerPositions(39,  3, 4) = 455

  ExplainPositions(39, 1) = 5550
  ExplainPositions(39, 2) = 2650
  ExplainPositions(39, 3) = 3750
  ExplainPositions(39, 4) = 3150

  AnswerPositions(40,  1, 1) = 1080
  AnswerPositions(40,  1, 2) = 2840
  AnswerPositions(40,  1, 3) = 1845
  AnswerPositions(40,  1, 4) = 455
  AnswerPositions(40,  2, 1) = 4030
  AnswerPositions(40,  2, 2) = 2850
  AnswerPositions(40,  2, 3) = 1830
  AnswerPositions(40,  2, 4) = 455
  AnswerPositions(40,  3, 1) = 7080
  AnswerPositions(40,  3, 2) = 2860
  AnswerPositions(40,  3, 3) = 1845
  AnswerPositions(40,  3, 4) = 455

  ExplainPositions(40, 1) = 525
  ExplainPositions(40, 2) = 3800
  ExplainPositions(40, 3) = 8850
  ExplainPositions(40, 4) = 1500

  AnswerPositions(41,  1, 1) = 930
  AnswerPositions(41,  1, 2) = 2640
  AnswerPositions(41,  1, 3) = 4360
  AnswerPositions(41,  1, 4) = 455
  AnswerPositions(41,  2, 1) = 930
  AnswerPositions(41,  2, 2) = 3600
  AnswerPositions(41,  2, 3) = 4395
  AnswerPositions(41,  2, 4) = 455
  AnswerPositions(41,  3, 1) = 930
  AnswerPositions(41,  3, 2) = 4560
  AnswerPositions(41,  3, 3) = 4725
  AnswerPositions(41,  3, 4) = 455

  ExplainPositions(41, 1) = 5700
  ExplainPositions(41, 2) = 2650
  ExplainPositions(41, 3) = 3600
  ExplainPositions(41, 4) = 3150

  AnswerPositions(42,  1, 1) = 930
  AnswerPositions(42,  1, 2) = 2640
  AnswerPositions(42,  1, 3) = 4870
  AnswerPositions(42,  1, 4) = 455
  AnswerPositions(42,  2, 1) = 930
  AnswerPositions(42,  2, 2) = 3600
  AnswerPositions(42,  2, 3) = 4170
  AnswerPositions(42,  2, 4) = 455
  AnswerPositions(42,  3, 1) = 930
  AnswerPositions(42,  3, 2) = 4560
  AnswerPositions(42,  3, 3) = 4470
  AnswerPositions(42,  3, 4) = 455

  ExplainPositions(42, 1) = 5800
  ExplainPositions(42, 2) = 2650
  ExplainPositions(42, 3) = 3500
  ExplainPositions(42, 4) = 3150

  AnswerPositions(43,  1, 1) = 930
  AnswerPositions(43,  1, 2) = 2640
  AnswerPositions(43,  1, 3) = 3615
  AnswerPositions(43,  1, 4) = 455
  AnswerPositions(43,  2, 1) = 930
  AnswerPositions(43,  2, 2) = 3600
  AnswerPositions(43,  2, 3) = 4230
  AnswerPositions(43,  2, 4) = 455
  AnswerPositions(43,  3, 1) = 930
  AnswerPositions(43,  3, 2) = 4560
  AnswerPositions(43,  3, 3) = 3615
  AnswerPositions(43,  3, 4) = 455

  ExplainPositions(43, 1) = 5350
  ExplainPositions(43, 2) = 2650
  ExplainPositions(43, 3) = 3950
  ExplainPositions(43, 4) = 2825

  AnswerPositions(44,  1, 1) = 930
  AnswerPositions(44,  1, 2) = 2640
  AnswerPositions(44,  1, 3) = 4795
  AnswerPositions(44,  1, 4) = 455
  AnswerPositions(44,  2, 1) = 930
  AnswerPositions(44,  2, 2) = 3600
  AnswerPositions(44,  2, 3) = 4375
  AnswerPositions(44,  2, 4) = 455
  AnswerPositions(44,  3, 1) = 930
  AnswerPositions(44,  3, 2) = 4560
  AnswerPositions(44,  3, 3) = 4125
  AnswerPositions(44,  3, 4) = 455

  ExplainPositions(44, 1) = 5750
  ExplainPositions(44, 2) = 2650
  ExplainPositions(44, 3) = 3550
  ExplainPositions(44, 4) = 3150

  AnswerPositions(45,  1, 1) = 930
  AnswerPositions(45,  1, 2) = 2640
  AnswerPositions(45,  1, 3) = 4350
  AnswerPositions(45,  1, 4) = 455
  AnswerPositions(45,  2, 1) = 930
  AnswerPositions(45,  2, 2) = 3600
  AnswerPositions(45,  2, 3) = 4720
  AnswerPositions(45,  2, 4) = 455
  AnswerPositions(45,  3, 1) = 930
  AnswerPositions(45,  3, 2) = 4560
  AnswerPositions(45,  3, 3) = 4515
  AnswerPositions(45,  3, 4) = 455

  ExplainPositions(45, 1) = 5650
  ExplainPositions(45, 2) = 2650
  ExplainPositions(45, 3) = 3650
  ExplainPositions(45, 4) = 3150

  AnswerPositions(46,  1, 1) = 930
  AnswerPositions(46,  1, 2) = 2640
  AnswerPositions(46,  1, 3) = 3765
  AnswerPositions(46,  1, 4) = 455
  AnswerPositions(46,  2, 1) = 930
  AnswerPositions(46,  2, 2) = 3600
  AnswerPositions(46,  2, 3) = 3795
  AnswerPositions(46,  2, 4) = 455
  AnswerPositions(46,  3, 1) = 930
  AnswerPositions(46,  3, 2) = 4560
  AnswerPositions(46,  3, 3) = 3435
  AnswerPositions(46,  3, 4) = 455

  ExplainPositions(46, 1) = 5350
  ExplainPositions(46, 2) = 2650
  ExplainPositions(46, 3) = 3950
  ExplainPositions(46, 4) = 2825

  AnswerPositions(47,  1, 1) = 1080
  AnswerPositions(47,  1, 2) = 2840
  AnswerPositions(47,  1, 3) = 1845
  AnswerPositions(47,  1, 4) = 455
  AnswerPositions(47,  2, 1) = 4030
  AnswerPositions(47,  2, 2) = 2850
  AnswerPositions(47,  2, 3) = 1780
  AnswerPositions(47,  2, 4) = 455
  AnswerPositions(47,  3, 1) = 7080
  AnswerPositions(47,  3, 2) = 2860
  AnswerPositions(47,  3, 3) = 1835
  AnswerPositions(47,  3, 4) = 455

  ExplainPositions(47, 1) = 525
  ExplainPositions(47, 2) = 3800
  ExplainPositions(47, 3) = 8850
  ExplainPositions(47, 4) = 1500

  AnswerPositions(48,  1, 1) = 930
  AnswerPositions(48,  1, 2) = 2640
  AnswerPositions(48,  1, 3) = 2145
  AnswerPositions(48,  1, 4) = 455
  AnswerPositions(48,  2, 1) = 930
  AnswerPositions(48,  2, 2) = 3810
  AnswerPositions(48,  2, 3) = 2145
  AnswerPositions(48,  2, 4) = 455
  AnswerPositions(48,  3, 1) = 930
  AnswerPositions(48,  3, 2) = 4980
  AnswerPositions(48,  3, 3) = 2145
  AnswerPositions(48,  3, 4) = 455

  ExplainPositions(48, 1) = 5350
  ExplainPositions(48, 2) = 2650
  ExplainPositions(48, 3) = 3950
  ExplainPositions(48, 4) = 2825

  AnswerPositions(49,  1, 1) = 930
  AnswerPositions(49,  1, 2) = 2640
  AnswerPositions(49,  1, 3) = 4065
  AnswerPositions(49,  1, 4) = 455
  AnswerPositions(49,  2, 1) = 930
  AnswerPositions(49,  2, 2) = 3600
  AnswerPositions(49,  2, 3) = 4815
  AnswerPositions(49,  2, 4) = 455
  AnswerPositions(49,  3, 1) = 930
  AnswerPositions(49,  3, 2) = 4560
  AnswerPositions(49,  3, 3) = 3840
  AnswerPositions(49,  3, 4) = 455

  ExplainPositions(49, 1) = 5700
  ExplainPositions(49, 2) = 2650
  ExplainPositions(49, 3) = 3600
  ExplainPositions(49, 4) = 3150

  AnswerPositions(50,  1, 1) = 930
  AnswerPositions(50,  1, 2) = 2640
  AnswerPositions(50,  1, 3) = 4620
  AnswerPositions(50,  1, 4) = 455
  AnswerPositions(50,  2, 1) = 930
  AnswerPositions(50,  2, 2) = 3600
  AnswerPositions(50,  2, 3) = 4620
  AnswerPositions(50,  2, 4) = 455
  AnswerPositions(50,  3, 1) = 930
  AnswerPositions(50,  3, 2) = 4560
  AnswerPositions(50,  3, 3) = 4440
  AnswerPositions(50,  3, 4) = 455

  ExplainPositions(50, 1) = 5500
  ExplainPositions(50, 2) = 2650
  ExplainPositions(50, 3) = 3800
  ExplainPositions(50, 4) = 2825

  AnswerPositions(51,  1, 1) = 1080
  AnswerPositions(51,  1, 2) = 2840
  AnswerPositions(51,  1, 3) = 1790
  AnswerPositions(51,  1, 4) = 455
  AnswerPositions(51,  2, 1) = 4030
  AnswerPositions(51,  2, 2) = 2850
  AnswerPositions(51,  2, 3) = 1780
  AnswerPositions(51,  2, 4) = 455
  AnswerPositions(51,  3, 1) = 7080
  AnswerPositions(51,  3, 2) = 2860
  AnswerPositions(51,  3, 3) = 1790
  AnswerPositions(51,  3, 4) = 465

  ExplainPositions(51, 1) = 525
  ExplainPositions(51, 2) = 3750
  ExplainPositions(51, 3) = 8850
  ExplainPositions(51, 4) = 1500

  AnswerPositions(52,  1, 1) = 930
  AnswerPositions(52,  1, 2) = 2640
  AnswerPositions(52,  1, 3) = 4605
  AnswerPositions(52,  1, 4) = 455
  AnswerPositions(52,  2, 1) = 930
  AnswerPositions(52,  2, 2) = 3600
  AnswerPositions(52,  2, 3) = 3195
  AnswerPositions(52,  2, 4) = 455
  AnswerPositions(52,  3, 1) = 930
  AnswerPositions(52,  3, 2) = 4560
  AnswerPositions(52,  3, 3) = 4725
  AnswerPositions(52,  3, 4) = 455

  ExplainPositions(52, 1) = 5700
  ExplainPositions(52, 2) = 2650
  ExplainPositions(52, 3) = 3600
  ExplainPositions(52, 4) = 3150

  AnswerPositions(53,  1, 1) = 930
  AnswerPositions(53,  1, 2) = 2640
  AnswerPositions(53,  1, 3) = 3080
  AnswerPositions(53,  1, 4) = 455
  AnswerPositions(53,  2, 1) = 930
  AnswerPositions(53,  2, 2) = 3690
  AnswerPositions(53,  2, 3) = 2905
  AnswerPositions(53,  2, 4) = 455
  AnswerPositions(53,  3, 1) = 930
  AnswerPositions(53,  3, 2) = 4740
  AnswerPositions(53,  3, 3) = 4130
  AnswerPositions(53,  3, 4) = 455

  ExplainPositions(53, 1) = 5350
  ExplainPositions(53, 2) = 2650
  ExplainPositions(53, 3) = 3950
  ExplainPositions(53, 4) = 3150

  AnswerPositions(54,  1, 1) = 1080
  AnswerPositions(54,  1, 2) = 2840
  AnswerPositions(54,  1, 3) = 1845
  AnswerPositions(54,  1, 4) = 455
  AnswerPositions(54,  2, 1) = 4030
  AnswerPositions(54,  2, 2) = 2850
  AnswerPositions(54,  2, 3) = 1830
  AnswerPositions(54,  2, 4) = 455
  AnswerPositions(54,  3, 1) = 7080
  AnswerPositions(54,  3, 2) = 2860
  AnswerPositions(54,  3, 3) = 1845
  AnswerPositions(54,  3, 4) = 455

  ExplainPositions(54, 1) = 525
  ExplainPositions(54, 2) = 3800
  ExplainPositions(54, 3) = 8850
  ExplainPositions(54, 4) = 1500

  AnswerPositions(55,  1, 1) = 930
  AnswerPositions(55,  1, 2) = 2640
  AnswerPositions(55,  1, 3) = 4710
  AnswerPositions(55,  1, 4) = 455
  AnswerPositions(55,  2, 1) = 930
  AnswerPositions(55,  2, 2) = 3600
  AnswerPositions(55,  2, 3) = 4620
  AnswerPositions(55,  2, 4) = 455
  AnswerPositions(55,  3, 1) = 930
  AnswerPositions(55,  3, 2) = 4560
  AnswerPositions(55,  3, 3) = 4625
  AnswerPositions(55,  3, 4) = 455

  ExplainPositions(55, 1) = 5650
  ExplainPositions(55, 2) = 2650
  ExplainPositions(55, 3) = 3650
  ExplainPositions(55, 4) = 3150

  AnswerPositions(56,  1, 1) = 930
  AnswerPositions(56,  1, 2) = 2640
  AnswerPositions(56,  1, 3) = 4035
  AnswerPositions(56,  1, 4) = 455
  AnswerPositions(56,  2, 1) = 930
  AnswerPositions(56,  2, 2) = 3630
  AnswerPositions(56,  2, 3) = 4275
  AnswerPositions(56,  2, 4) = 455
  AnswerPositions(56,  3, 1) = 930
  AnswerPositions(56,  3, 2) = 4620
  AnswerPositions(56,  3, 3) = 2695
  AnswerPositions(56,  3, 4) = 455

  ExplainPositions(56, 1) = 5350
  ExplainPositions(56, 2) = 2650
  ExplainPositions(56, 3) = 3950
  ExplainPositions(56, 4) = 3150

  AnswerPositions(57,  1, 1) = 930
  AnswerPositions(57,  1, 2) = 2640
  AnswerPositions(57,  1, 3) = 4170
  AnswerPositions(57,  1, 4) = 455
  AnswerPositions(57,  2, 1) = 930
  AnswerPositions(57,  2, 2) = 3660
  AnswerPositions(57,  2, 3) = 3240
  AnswerPositions(57,  2, 4) = 455
  AnswerPositions(57,  3, 1) = 930
  AnswerPositions(57,  3, 2) = 4680
  AnswerPositions(57,  3, 3) = 3140
  AnswerPositions(57,  3, 4) = 455

  ExplainPositions(57, 1) = 5350
  ExplainPositions(57, 2) = 2650
  ExplainPositions(57, 3) = 3950
  ExplainPositions(57, 4) = 3150

  AnswerPositions(58,  1, 1) = 930
  AnswerPositions(58,  1, 2) = 2640
  AnswerPositions(58,  1, 3) = 2940
  AnswerPositions(58,  1, 4) = 455
  AnswerPositions(58,  2, 1) = 930
  AnswerPositions(58,  2, 2) = 3690
  AnswerPositions(58,  2, 3) = 3255
  AnswerPositions(58,  2, 4) = 455
  AnswerPositions(58,  3, 1) = 930
  AnswerPositions(58,  3, 2) = 4740
  AnswerPositions(58,  3, 3) = 2940
  AnswerPositions(58,  3, 4) = 455

  ExplainPositions(58, 1) = 5350
  ExplainPositions(58, 2) = 2650
  ExplainPositions(58, 3) = 3950
  ExplainPositions(58, 4) = 3150

  AnswerPositions(59,  1, 1) = 930
  AnswerPositions(59,  1, 2) = 2640
  AnswerPositions(59,  1, 3) = 2145
  AnswerPositions(59,  1, 4) = 455
  AnswerPositions(59,  2, 1) = 930
  AnswerPositions(59,  2, 2) = 3985
  AnswerPositions(59,  2, 3) = 2145
  AnswerPositions(59,  2, 4) = 455
  AnswerPositions(59,  3, 1) = 930
  AnswerPositions(59,  3, 2) = 5330
  AnswerPositions(59,  3, 3) = 2145
  AnswerPositions(59,  3, 4) = 455

  ExplainPositions(59, 1) = 5350
  ExplainPositions(59, 2) = 2650
  ExplainPositions(59, 3) = 3950
  ExplainPositions(59, 4) = 2825

  AnswerPositions(60,  1, 1) = 930
  AnswerPositions(60,  1, 2) = 2640
  AnswerPositions(60,  1, 3) = 4580
  AnswerPositions(60,  1, 4) = 455
  AnswerPositions(60,  2, 1) = 930
  AnswerPositions(60,  2, 2) = 3600
  AnswerPositions(60,  2, 3) = 4535
  AnswerPositions(60,  2, 4) = 455
  AnswerPositions(60,  3, 1) = 930
  AnswerPositions(60,  3, 2) = 4560
  AnswerPositions(60,  3, 3) = 4750
  AnswerPositions(60,  3, 4) = 455

  ExplainPositions(60, 1) = 5700
  ExplainPositions(60, 2) = 2650
  ExplainPositions(60, 3) = 3600
  ExplainPositions(60, 4) = 3150

End Sub
