// Rows of a competence framework for the tests of the pupils' results: a
// level, a pillar, an element of it, an item and a sub-item, and a pupil's
// record on that pillar and level; each set named after a rank of its own.
#pragma once

#include <cstdint>
#include <string>

#include "school/base/BaseXiSco.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {
namespace essai_socle {

inline int RangSuivant() {
  static int LRang = 0;
  return ++LRang;
}

inline uint32_t Palier(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, int ARang) {
  const UString s = U(std::to_string(ARang));
  TypePalier p;
  b->XiPalier()->ValeursParDefaut(p);
  p.Code = u"PE" + s;
  p.Libelle = u"Palier " + s;
  p.Ordre = 100 + ARang;
  return ARefs.Creer(b->XiPalier(), p);
}

inline uint32_t Pilier(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, int ARang,
                       UString ACode = {}) {
  const UString s = U(std::to_string(ARang));
  TypePilierDeCompetence p;
  b->XiPilierDeCompetence()->ValeursParDefaut(p);
  p.Code = ACode.empty() ? u"PIL" + s : ACode;
  p.OrigineCreation = OrigineDuCodePilier(p.Code);
  p.Libelle = u"Pilier " + s;
  p.Ordre = 100 + ARang;
  return ARefs.Creer(b->XiPilierDeCompetence(), p);
}

inline uint32_t Eleve(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, const UString& ANom) {
  TypeEleve e;
  b->XiEleve()->ValeursParDefaut(e);
  e.Nom = ANom;
  return ARefs.Creer(b->XiEleve(), e);
}

inline uint32_t Classe(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, const UString& ANom) {
  TypeClasse k;
  b->XiClasse()->ValeursParDefaut(k);
  k.Nom = ANom;
  return ARefs.Creer(b->XiClasse(), k);
}

// The pupil in the class over the whole school year.
inline void Inscrire(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, uint32_t AClasse,
                     uint32_t AEleve) {
  TypeRelationRessourceEleve r;
  r.GenreRessource = TypeGenreRessource::Classe;
  r.NumeroRessource = AClasse;
  r.NumeroEleve = AEleve;
  r.DateDebut = b->ParametresAnnee()->GetPremiereDate();
  r.DateFin = CDateSansFin;
  ARefs.Creer(b->XiRelationRessourceEleve(), r);
}

struct TSocle {
  uint32_t Palier = 0, Pilier = 0, Element = 0, Competence = 0, SousItem = 0, Eleve = 0,
           RelationPilier = 0;
};

// An element, an item and a sub-item of (APilier, APalier), ranked ARang.
inline void Items(TBaseXiSco* b, TReferencesRequisesEssai& ARefs, int ARang, TSocle& s) {
  const UString x = U(std::to_string(ARang));
  TypeElementPilierDeCompetence e;
  b->XiElementPilierDeCompetence()->ValeursParDefaut(e);
  e.NumeroPilierDeCompetence = s.Pilier;
  e.NumeroPalier = s.Palier;
  e.Ordre = ARang;
  e.Libelle = u"Élément " + x;
  s.Element = ARefs.Creer(b->XiElementPilierDeCompetence(), e);
  TypeCompetence c;
  b->XiCompetence()->ValeursParDefaut(c);
  c.IdCompetence = c.Libelle = u"Item " + x;
  c.NumeroElementPilierDeCompetence = s.Element;
  c.Ordre = ARang;
  s.Competence = ARefs.Creer(b->XiCompetence(), c);
  TypeSousItem i;
  b->XiSousItem()->ValeursParDefaut(i);
  i.NumeroCompetence = s.Competence;
  i.Libelle = i.IdSousItem = u"Sous-item " + x;
  i.Ordre = ARang;
  s.SousItem = ARefs.Creer(b->XiSousItem(), i);
}

// A whole set of its own: its level, pillar, items, pupil and record.
inline TSocle Socle(TBaseXiSco* b, TReferencesRequisesEssai& ARefs) {
  const int r = RangSuivant();
  TSocle s;
  s.Palier = Palier(b, ARefs, r);
  s.Pilier = Pilier(b, ARefs, r);
  Items(b, ARefs, r, s);
  s.Eleve = Eleve(b, ARefs, u"Socle " + U(std::to_string(r)));
  TypeRelationElevePilierDeCompetence p;
  p.NumeroEleve = s.Eleve;
  p.NumeroPilierDeCompetence = s.Pilier;
  p.NumeroPalier = s.Palier;
  s.RelationPilier = ARefs.Creer(b->XiRelationElevePilierDeCompetence(), p);
  return s;
}

}  // namespace essai_socle
}  // namespace tessaron
