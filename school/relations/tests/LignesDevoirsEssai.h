// Rows of the grading tables made for the declared services' cases: each
// call a new row of its own, with the rows it needs.
#pragma once

#include <string>

#include "school/base/BaseXiSco.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron::lignes_devoirs_essai {

inline uint32_t Eleve(TBaseXiSco* b, TReferencesRequisesEssai& r) {
  static int LRang = 0;
  TypeEleve e;
  b->XiEleve()->InitialiserArticle(&e);
  e.Nom = u"NOTE" + U(std::to_string(++LRang));
  return r.Creer(b->XiEleve(), e);
}

inline uint32_t Devoir(TBaseXiSco* b, TReferencesRequisesEssai& r) {
  TypeDevoir d;
  b->XiDevoir()->InitialiserArticle(&d);
  d.Coefficient = 0x0100;
  d.Bareme = 0x1400;
  return r.Creer(b->XiDevoir(), d);
}

inline uint32_t Note(TBaseXiSco* b, TReferencesRequisesEssai& r) {
  TypeNoteDEleve n;
  b->XiNoteDEleve()->InitialiserArticle(&n);
  n.NumeroDevoir = Devoir(b, r);
  n.NumeroEleve = Eleve(b, r);
  n.Note = 0x0A00;
  return r.Creer(b->XiNoteDEleve(), n);
}

}  // namespace tessaron::lignes_devoirs_essai
