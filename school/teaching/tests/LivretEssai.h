// Rows of a small report book over a school base for the report-book tests:
// a course of study, meta-subjects, a class and its pupils over the school
// year, grading services of the class with a grading period, teachings and
// items. Each helper makes one row and returns its number.
#pragma once

#include <cstdint>

#include "database/XiCS.h"
#include "school/base/BaseXiSco.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MetaMatiere.h"

namespace tessaron::essai_livret {

class TLivretEssai {
 public:
  TLivretEssai(TBaseXiSco* ABase, TReferencesRequisesEssai& ARefs) : B(ABase), Refs(ARefs) {}

  uint32_t Filiere(const UString& ALibelleCourt,
                   TypeOrigineCreationFiliere AOrigine = OCF_Utilisateur) {
    TypeFiliere f;
    B->XiFiliere()->InitialiserArticle(&f);
    f.LibelleCourt = ALibelleCourt;
    f.OrigineCreation = AOrigine;
    return Refs.Creer(B->XiFiliere(), f);
  }
  uint32_t MetaMatiere(const UString& ALibelle) {
    TypeMetaMatiere m;
    B->XiMetaMatiere()->InitialiserArticle(&m);
    m.Libelle = ALibelle;
    return Refs.Creer(B->XiMetaMatiere(), m);
  }
  uint32_t Classe(const UString& ANom) {
    TypeClasse c;
    B->XiClasse()->InitialiserArticle(&c);
    c.Nom = ANom;
    return Refs.Creer(B->XiClasse(), c);
  }
  // A pupil of the course of study, in the class over the whole year.
  uint32_t Eleve(const UString& ANom, uint32_t AFiliere, uint32_t AClasse) {
    TypeEleve e;
    B->XiEleve()->InitialiserArticle(&e);
    e.Nom = ANom;
    e.NumeroFiliere = AFiliere;
    const uint32_t n = Refs.Creer(B->XiEleve(), e);
    if (AClasse) {
      TypeRelationRessourceEleve r;
      B->XiRelationRessourceEleve()->InitialiserArticle(&r);
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = AClasse;
      r.NumeroEleve = n;
      r.DateDebut = B->ParametresAnnee()->GetPremiereDate();
      r.DateFin = B->ParametresAnnee()->GetDerniereDate();
      Refs.Creer(B->XiRelationRessourceEleve(), r);
    }
    return n;
  }
  // A subject of the meta-subject.
  uint32_t Matiere(const UString& ALibelle, uint32_t AMetaMatiere) {
    TypeMatiere m;
    B->XiMatiere()->InitialiserArticle(&m);
    m.Libelle = ALibelle;
    m.NumeroMetaMatiere = AMetaMatiere;
    return Refs.Creer(B->XiMatiere(), m);
  }
  // A whole-class service of the subject, its own father, with a grading
  // period when AAvecPeriode.
  uint32_t Service(uint32_t AMatiere, uint32_t AClasse, bool AAvecPeriode = true) {
    TXiService* t = B->XiService();
    TypeService s;
    t->InitialiserArticle(&s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    const uint32_t n = Refs.Creer(t, s);
    t->Lire(n, s);
    s.IdentServicePere = s.Ident;
    t->Modifier(n, s);
    if (AAvecPeriode) {
      TypePeriodeNotation p;
      B->XiPeriodeNotation()->InitialiserArticle(&p);
      p.Libelle = u"P" + U(std::to_string(n));
      const uint32_t LPeriode = Refs.Creer(B->XiPeriodeNotation(), p);
      TypeRelationPeriodeNotationService r;
      B->XiRelationPeriodeNotationService()->InitialiserArticle(&r);
      r.NumeroService = n;
      r.NumeroPeriodeNotation = LPeriode;
      Refs.Creer(B->XiRelationPeriodeNotationService(), r);
    }
    return n;
  }
  uint32_t Enseignement(uint32_t AFiliere, uint32_t AMeta, TypeGenreEnseignement AGenre,
                        int32_t ARang) {
    TypeEnseignementLivretScolaire e{0, AFiliere, AMeta, AGenre, ARang};
    return B->XiEnseignementLivretScolaire()->CreerArticle(e);
  }
  uint32_t Item(uint32_t AEnseignement, int32_t ARang, const UString& ALibelle) {
    TypeItemLivretScolaire i{0, AEnseignement, ARang, ALibelle};
    return B->XiItemLivretScolaire()->CreerArticle(i);
  }

  TBaseXiSco* B;
  TReferencesRequisesEssai& Refs;
};

}  // namespace tessaron::essai_livret
