// The verifiers of the timetable's reference data: subjects, rooms, the
// subject constraints of a class, the constraint records of classes and
// teachers, group precisions, the daily grid (time labels, sequences,
// breaks) and the room-group and relaxation relations.
#include <map>
#include <set>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/structure/ServiceSco_LibelleHoraire.h"
#include "school/interfaces/structure/ServiceSco_Matiere.h"
#include "school/interfaces/structure/ServiceSco_RelationMatiereMatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/interfaces/structure/ServiceSco_SequenceHoraire.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_MatiereGEP.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_PrioriteRessourceGroupeDeSalles.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_SaisiePrecision.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_MatiereExisteSansEspace, u"La matiere numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_MatiereContientEspaces,
                  u"Le code ou libellé de la matière %d contient des espaces");
TS_RESOURCESTRING(RS_MatiereCorrectionCode,
                  u"Correction Code ou/et Libelle pour la matière numéro %d");
TS_RESOURCESTRING(RS_MatiereSuppression, u"Suppression du Matiere numéro %d");
TS_RESOURCESTRING(RS_MatiereCorrespondances,
                  u"La matière numéro %d est en correspondance avec plusieurs matières STS pour un "
                  u"même établissement");
TS_RESOURCESTRING(RS_MatiereCorrespondancesSupprimees,
                  u"Suppression des correspondances superflues de matière %d");
TS_RESOURCESTRING(RS_MatiereCorrespondancesEchec,
                  u"Echec à la correction de la correspondance de la matiere %d Voir pourquoi");
TS_RESOURCESTRING(RS_SalleExisteSansEspace, u"La salle numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_SalleContientEspaces, u"Le nom de la salle numéro %d contient des espaces");
TS_RESOURCESTRING(RS_SalleCorrectionNom, u"Correction Nom pour la salle numéro %d");
TS_RESOURCESTRING(RS_SalleSuppression, u"Suppression de la Salle numéro %d");
TS_RESOURCESTRING(RS_ContrainteSymetrique,
                  u"Contrainte symétrique incorrect pour le ContrainteMatiereClasse numéro %d");
TS_RESOURCESTRING(
    RS_ContrainteMaxHeures,
    u"ContrainteMatiereClasse avec MaxHeures sur contrainte de type non horaire numéro %d");
TS_RESOURCESTRING(RS_ContrainteCorrectionMaxHeures,
                  u"Correction MaxHeure pour la ContrainteMatiereClasse numéro %d");
TS_RESOURCESTRING(RS_ContrainteSuccession,
                  u"ContrainteMatiereClasse avec GenreSuccessionImposee sur contrainte de type non "
                  u"SuccessionImposee numéro %d");
TS_RESOURCESTRING(RS_ContrainteCorrectionSuccession,
                  u"Correction GenreSuccessionImposee pour la ContrainteMatiereClasse numéro %d");
TS_RESOURCESTRING(RS_ContrainteSuppression, u"Suppression ContrainteMatiereClasse numéro %d");
TS_RESOURCESTRING(
    RS_ContraintesClasseTropReferencees,
    u"Article est trop référencé !!! Il faut penser à mettre dans le ModifierContraintesClasse des "
    u"tables référencantes pour empêcher le multiréférencement");
TS_RESOURCESTRING(RS_ContraintesClasseNonReferencees, u"Article n'est pas référencé !!!");
TS_RESOURCESTRING(RS_ContraintesProfTropReferencees, u"Article est trop referencé!!!");
TS_RESOURCESTRING(RS_ContraintesProfNonReferencees, u"Article n'est pas reference!!!");
TS_RESOURCESTRING(RS_PrecisionSansProf, u"Précision d'indice %d pour lequel aucun prof primaire");
TS_RESOURCESTRING(
    RS_LibellesHorairesIncoherents,
    u"Nombre articles libelles horaires incohérent avec le nombre de places par jour");
TS_RESOURCESTRING(RS_SequencesIncoherentes,
                  u"Nombre articles sequence incohérent avec le nombre de séquences par jour");
TS_RESOURCESTRING(RS_RecreationHorsGrille, u"Récréation hors des limites de la grille : ");
TS_RESOURCESTRING(
    RS_PrioriteGroupeDeSalles,
    u"NumeroGroupeDeSalles incorrect pour le PrioriteRessourceGroupeDeSalles numéro %d");
TS_RESOURCESTRING(RS_RelationSallesOccurences,
                  u"NombreDOccurences incorrect pour le RelationSalles numéro %d");
TS_RESOURCESTRING(
    RS_AssouplissementRessource,
    u"NumeroRessource incorrect pour la RelationAssouplissementMatiereRessource numéro %d");
TS_RESOURCESTRING(
    RS_AssouplissementMatiere,
    u"NumeroMatiere incorrect pour la RelationAssouplissementMatiereRessource numéro %d");

namespace {

UString TexteNumero(const TChaineRessource& ARessource, uint32_t ANumero) {
  return Format(ARessource, {ANumero});
}

// The pattern of the repairs in two steps: the first attempt repairs
// through a service and tests again, a later one stops and deletes through
// the service (or only reports).
class TVerificationEnDeuxTemps : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationEnDeuxTemps, TVerificationArticleSco)
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    if (AOptions.NbCorrections == 1) {
      AErreur = Nouveau<TErreur>(Reparer(ANumeroArticle));
      AOptions.Continuer = true;
      return;
    }
    AOptions.SetInterrompu(true);
    AErreur = Nouveau<TErreur>(Abandonner(ANumeroArticle));
  }

 protected:
  // The text of what was done.
  virtual UString Reparer(uint32_t ANumeroArticle) = 0;
  virtual UString Abandonner(uint32_t ANumeroArticle) = 0;
};

// --- Subjects.

class TVerificateurCodeEtLibelleMatiereSansTrim : public TVerificationEnDeuxTemps {
 public:
  TS_CLASSE(TVerificateurCodeEtLibelleMatiereSansTrim, TVerificationEnDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeMatiere m;
    if (!FBaseSco->XiMatiere()->Lire(ANumeroArticle, m)) return;
    const UString LCode = Rogne(m.Code), LLibelle = Rogne(m.Libelle);
    if (LCode == m.Code && LLibelle == m.Libelle) return;
    const uint32_t LAutre = FBaseSco->XiMatiere()->ChercherParLibelleEtCode(LLibelle, LCode);
    AErreur = GenerationErreurStandard(
        TexteNumero(LAutre != 0 && LAutre != ANumeroArticle ? RS_MatiereExisteSansEspace
                                                            : RS_MatiereContientEspaces,
                    ANumeroArticle),
        ANumeroArticle);
  }

 protected:
  UString Reparer(uint32_t n) override {
    TypeMatiere m;
    FBaseSco->XiMatiere()->LireExistant(n, m);
    const UString LCode = Rogne(m.Code), LLibelle = Rogne(m.Libelle);
    TXiMatiere* t = FBaseSco->XiMatiere();
    // The suffix goes on both texts; past "_99", "_100" untested.
    UString LSuffixe = NomLibre(u"",
                                [&](const UString& s) {
                                  const uint32_t k =
                                      t->ChercherParLibelleEtCode(LLibelle + s, LCode + s);
                                  return k != 0 && k != n;
                                },
                                {.Max = 99, .AuDela = true});
    ServiceRequis<IServiceMatiere>(FBaseXi)->ModifierCodeEtLibelle(n, LCode + LSuffixe,
                                                                   LLibelle + LSuffixe);
    return TexteNumero(RS_MatiereCorrectionCode, n);
  }
  UString Abandonner(uint32_t n) override {
    ServiceRequis<IServiceMatiere>(FBaseXi)->Supprimer(n, TousForcagesSR(), TypeEnsembleStatut());
    return TexteNumero(RS_MatiereSuppression, n);
  }
};

// At most one national subject per establishment for each subject.
class TVerificateurCorrespondanceUniquePourMatiere : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurCorrespondanceUniquePourMatiere, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FCorrespondancesParEtab.clear();
    FEtablissementsBaseACorriger.clear();
    TXiMatiereGEP* LNationales = FBaseSco->XiMatiereGEP();
    for (uint32_t g : FBaseSco->XiRelationMatiereMatiereGEP()->ListerMatieresGEP(ANumeroArticle)) {
      TypeMatiereGEP r;
      if (!LNationales->Lire(g, r)) continue;
      std::vector<uint32_t>& s = FCorrespondancesParEtab[r.NumeroEtablissementBase];
      s.push_back(g);
      if (s.size() > 1) FEtablissementsBaseACorriger.insert(r.NumeroEtablissementBase);
    }
    if (FEtablissementsBaseACorriger.empty()) return;
    AErreur = GenerationErreurStandard(TexteNumero(RS_MatiereCorrespondances, ANumeroArticle),
                                       ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    if (AOptions.NbCorrections > 1) {
      AOptions.Continuer = false;
      AErreur = Nouveau<TErreur>(TexteNumero(RS_MatiereCorrespondancesEchec, ANumeroArticle));
      return;
    }
    TXiRelationMatiereMatiereGEP* LRelations = FBaseSco->XiRelationMatiereMatiereGEP();
    std::vector<uint32_t> LASupprimer;
    for (uint32_t e : FEtablissementsBaseACorriger) {
      const std::vector<uint32_t>& s = FCorrespondancesParEtab[e];
      // The first of the subject's list stays.
      for (size_t i = 1; i < s.size(); ++i)
        for (uint32_t r : LRelations->ListerParMatiereGEP(s[i])) {
          TypeRelationMatiereMatiereGEP l;
          if (LRelations->Lire(r, l) && l.NumeroMatiere == ANumeroArticle) LASupprimer.push_back(r);
        }
    }
    ServiceRequis<IServiceRelationMatiereMatiereGEP>(FBaseXi)->SupprimerTableau(
        LASupprimer, OOT_ContinuerSiErreur);
    AErreur = Nouveau<TErreur>(TexteNumero(RS_MatiereCorrespondancesSupprimees, ANumeroArticle));
    AOptions.Continuer = true;
  }

 private:
  std::map<uint32_t, std::vector<uint32_t>> FCorrespondancesParEtab;
  std::set<uint32_t> FEtablissementsBaseACorriger;
};

// --- Rooms.

class TVerificateurClesUniquesSansTrimDeSalle : public TVerificationEnDeuxTemps {
 public:
  TS_CLASSE(TVerificateurClesUniquesSansTrimDeSalle, TVerificationEnDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeSalle s;
    if (!FBaseSco->XiSalle()->Lire(ANumeroArticle, s)) return;
    const UString LNom = Rogne(s.Nom);
    if (LNom == s.Nom) return;
    const uint32_t LAutre = FBaseSco->XiSalle()->ChercherSalleParNom(LNom);
    AErreur = GenerationErreurStandard(
        TexteNumero(LAutre != 0 && LAutre != ANumeroArticle ? RS_SalleExisteSansEspace
                                                            : RS_SalleContientEspaces,
                    ANumeroArticle),
        ANumeroArticle);
  }

 protected:
  UString Reparer(uint32_t n) override {
    TXiSalle* t = FBaseSco->XiSalle();
    // "_1" to "_98"; the one with 98 when all are taken.
    const UString LNom = NomLibre(Rogne(t->GetNom(n)),
                                  [&](const UString& s) {
                                    const uint32_t k = t->ChercherSalleParNom(s);
                                    return k != 0 && k != n;
                                  },
                                  {.Max = 98});
    ServiceRequis<IServiceSalle>(FBaseXi)->ModifierNom(n, LNom);
    return TexteNumero(RS_SalleCorrectionNom, n);
  }
  UString Abandonner(uint32_t n) override {
    ServiceRequis<IServiceSalle>(FBaseXi)->Supprimer(n, TousForcagesSR(), TypeEnsembleStatut());
    return TexteNumero(RS_SalleSuppression, n);
  }
};

// --- Subject constraints of a class.

class TVerificateurSymetriqueDeContrainteMatiereClasse
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurSymetriqueDeContrainteMatiereClasse,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiContrainteMatiereClasse* t = FBaseSco->XiContrainteMatiereClasse();
    TypeContrainteMatiereClasse c;
    if (!t->Lire(ANumeroArticle, c) || c.NumeroMatiere1 == c.NumeroMatiere2) return;
    if (c.Incompatibilite == SuccessionInterdite || c.Incompatibilite == OrdreHebdo ||
        c.Incompatibilite == SuccessionImposee)
      return;
    uint32_t LSymetrique = 0;
    bool LBonne = t->Incompatibilite(c, LSymetrique) && LSymetrique != 0;
    if (LBonne && c.Incompatibilite != MemeDemiJournee && c.Incompatibilite != MemeJournee &&
        c.Incompatibilite != DeuxJours) {
      TypeContrainteMatiereClasse s;
      LBonne = t->Lire(LSymetrique, s) && s.MaxHeures == c.MaxHeures;
    }
    if (LBonne) return;
    AErreur = GenerationErreurStandard(TexteNumero(RS_ContrainteSymetrique, ANumeroArticle),
                                       ANumeroArticle);
  }
};

// A field that only some kinds of constraint may hold: set back through the
// service, then the constraint and its symmetric one deleted.
class TVerificationChampContrainte : public TVerificationEnDeuxTemps {
 public:
  TS_CLASSE(TVerificationChampContrainte, TVerificationEnDeuxTemps)

 protected:
  UString Abandonner(uint32_t n) override {
    ServiceRequis<IServiceContrainteMatiereClasse>(FBaseXi)->Supprimer(n, true);
    return TexteNumero(RS_ContrainteSuppression, n);
  }
  bool LireContrainte(uint32_t n, TypeContrainteMatiereClasse& c) const {
    return FBaseSco->XiContrainteMatiereClasse()->Lire(n, c);
  }
};

class TVerificateurContrainteMatiereClasseMaxHeuresNull : public TVerificationChampContrainte {
 public:
  TS_CLASSE(TVerificateurContrainteMatiereClasseMaxHeuresNull, TVerificationChampContrainte)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeContrainteMatiereClasse c;
    if (!LireContrainte(ANumeroArticle, c) || c.MaxHeures == 0 ||
        c.Incompatibilite == MaxHDemiJournee || c.Incompatibilite == MaxHJournee)
      return;
    AErreur = GenerationErreurStandard(TexteNumero(RS_ContrainteMaxHeures, ANumeroArticle),
                                       ANumeroArticle);
  }

 protected:
  UString Reparer(uint32_t n) override {
    ServiceRequis<IServiceContrainteMatiereClasse>(FBaseXi)->ModifierMaxHeures(n, 0);
    return TexteNumero(RS_ContrainteCorrectionMaxHeures, n);
  }
};

class TVerificateurContrainteMatiereClasseAucuneSuccessionImposee
    : public TVerificationChampContrainte {
 public:
  TS_CLASSE(TVerificateurContrainteMatiereClasseAucuneSuccessionImposee,
            TVerificationChampContrainte)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeContrainteMatiereClasse c;
    if (!LireContrainte(ANumeroArticle, c) || c.GenreSuccessionImposee == gsiAucune ||
        c.Incompatibilite == SuccessionImposee)
      return;
    AErreur = GenerationErreurStandard(TexteNumero(RS_ContrainteSuccession, ANumeroArticle),
                                       ANumeroArticle);
  }

 protected:
  UString Reparer(uint32_t n) override {
    ServiceRequis<IServiceContrainteMatiereClasse>(FBaseXi)->ModifierGenreSuccessionImposee(
        n, gsiAucune);
    return TexteNumero(RS_ContrainteCorrectionSuccession, n);
  }
};

// --- Constraint records: each referenced by exactly one class or teacher.

template <const TChaineRessource& ATrop, const TChaineRessource& AAucun>
class TVerificationUnSeulReferencement : public TVerificationArticleSco {
 public:
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    FNbreReferencants = FXiObj->NbReferencements(ANumeroArticle);
    if (FNbreReferencants == 1) return;
    AErreur =
        GenerationErreurStandard(Charger(FNbreReferencants > 1 ? ATrop : AAucun), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (FNbreReferencants > 1) {
      AOptions.Continuer = false;
      return;
    }
    FXiObj->Supprimer(ANumeroArticle);
    AOptions.SetInterrompu(true);
  }

 private:
  int32_t FNbreReferencants = 0;
};

class TVerificateurUnSeulReferencementDeContraintesClasse
    : public TVerificationUnSeulReferencement<RS_ContraintesClasseTropReferencees,
                                              RS_ContraintesClasseNonReferencees> {
 public:
  TS_CLASSE(TVerificateurUnSeulReferencementDeContraintesClasse, TVerificationArticleSco)
};
class TVerificateurUnSeulReferencementDeContraintesProfesseur
    : public TVerificationUnSeulReferencement<RS_ContraintesProfTropReferencees,
                                              RS_ContraintesProfNonReferencees> {
 public:
  TS_CLASSE(TVerificateurUnSeulReferencementDeContraintesProfesseur, TVerificationArticleSco)
};

// --- Group precisions: one teacher of the course has a primary precision
// of the same group index.

class TVerificateurPrecisionsSansProf : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurPrecisionsSansProf, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiSaisiePrecision* t = FBaseSco->XiSaisiePrecision();
    TXiRelationCoursRessource* LRelations = FBaseSco->XiRelationCoursRessource();
    TypeSaisiePrecision p;
    TypeRelationCoursRessource r;
    if (!t->Lire(ANumeroArticle, p) || !LRelations->Lire(p.NumeroRelationCoursRessource, r)) return;
    if (r.GenreRessource == TypeGenreRessource::Professeur &&
        p.FormePrecision == fpRessourcePrimaire)
      return;
    for (uint32_t k :
         LRelations->ListerRelationsDuCoursDeGenre(r.NumeroCours, TypeGenreRessource::Professeur)) {
      TypeSaisiePrecision q;
      const uint32_t n = t->ChercherParRelationEtGroupe(k, p.IndiceGroupePrecision);
      if (n != 0 && t->Lire(n, q) && q.FormePrecision == fpRessourcePrimaire) return;
    }
    AErreur = GenerationErreurStandard(Format(RS_PrecisionSansProf, {p.IndiceGroupePrecision}),
                                       ANumeroArticle);
  }
};

// --- The daily grid.

class TVerificateurCoherencePlacesParJour : public TVerificationTable {
 public:
  TS_CLASSE(TVerificateurCoherencePlacesParJour, TVerificationTable)
  void Tester(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    auto* LBase = static_cast<TBaseXiSco*>(FBaseXi);
    const uint32_t LAttendus = 2 * (LBase->ParametresGrille()->GetPlacesParJour() + 1);
    if (uint32_t(FXiObj->NbArticles()) == LAttendus) return;
    AErreur = Nouveau<TErreur>(Charger(RS_LibellesHorairesIncoherents));
  }
  void Corriger(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.Continuer = false;
    // 08:00, the third of the day.
    ServiceRequis<IServiceLibelleHoraire>(FBaseXi)->InitialiserParDefaut(TDateTime(1.0 / 3.0));
  }
};

class TVerificateurCoherenceSequenceParJour : public TVerificationTable {
 public:
  TS_CLASSE(TVerificateurCoherenceSequenceParJour, TVerificationTable)
  void Tester(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    auto* LBase = static_cast<TBaseXiSco*>(FBaseXi);
    if (uint32_t(FXiObj->NbArticles()) == LBase->ParametresGrille()->GetSequencesParJour()) return;
    AErreur = Nouveau<TErreur>(Charger(RS_SequencesIncoherentes));
  }
  void Corriger(TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    AOptions.Continuer = false;
    ServiceRequis<IServiceSequenceHoraire>(FBaseXi)->RemplirSequencesParDefaut();
  }
};

// A break at the end of the day (Place = places per day) is valid.
class TVerificateurDebordementDeGrille : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurDebordementDeGrille, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRecreation r;
    if (!FBaseSco->XiRecreation()->Lire(ANumeroArticle, r)) return;
    if (r.Place <= FBaseSco->ParametresGrille()->GetPlacesParJour()) return;
    AErreur =
        GenerationErreurStandard(Charger(RS_RecreationHorsGrille) + r.Libelle, ANumeroArticle);
  }
};

// --- Room groups and relaxations.

bool EstGroupeDeSalles(TBaseXiSco* ABase, uint32_t ASalle) {
  TypeSalle s;
  return ABase->XiSalle()->Lire(ASalle, s) && s.NombreDOccurences > 1;
}

class TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypePrioriteRessourceGroupeDeSalles p;
    if (!FBaseSco->XiPrioriteRessourceGroupeDeSalles()->Lire(ANumeroArticle, p) ||
        EstGroupeDeSalles(FBaseSco, p.NumeroGroupeDeSalles))
      return;
    AErreur = GenerationErreurStandard(TexteNumero(RS_PrioriteGroupeDeSalles, ANumeroArticle),
                                       ANumeroArticle);
  }
};

class TVerificateurNombreOccurencesGroupeDeRelationSalles
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurNombreOccurencesGroupeDeRelationSalles,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationSalles r;
    if (!FBaseSco->XiRelationSalles()->Lire(ANumeroArticle, r) ||
        EstGroupeDeSalles(FBaseSco, r.NumeroGroupe))
      return;
    AErreur = GenerationErreurStandard(TexteNumero(RS_RelationSallesOccurences, ANumeroArticle),
                                       ANumeroArticle);
  }
};

uint32_t RessourceReservee(TBaseXiSco* ABase, TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return ABase->XiProfesseur()->NumeroProfesseurVide();
    case TypeGenreRessource::Groupe:
      return ABase->XiGroupe()->NumeroGroupeVide();
    case TypeGenreRessource::Classe:
      return ABase->XiClasse()->NumeroClasseVide();
    case TypeGenreRessource::PartieDivision:
      return ABase->XiPartieDeClasse()->NumeroPartieVide();
    case TypeGenreRessource::Salle:
      return ABase->XiSalle()->NumeroSalleVide();
  }
  return 0;
}

class TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiRelationAssouplissementMatiereRessource* t =
        FBaseSco->XiRelationAssouplissementMatiereRessource();
    TypeRelationAssouplissementMatiereRessource r;
    if (ANumeroArticle == t->NumeroRelationVide() || !t->Lire(ANumeroArticle, r)) return;
    if (r.NumeroRessource != RessourceReservee(FBaseSco, r.GenreRessource)) return;
    AErreur = GenerationErreurStandard(TexteNumero(RS_AssouplissementRessource, ANumeroArticle),
                                       ANumeroArticle);
  }
};

class TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource
    : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource,
            TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiRelationAssouplissementMatiereRessource* t =
        FBaseSco->XiRelationAssouplissementMatiereRessource();
    TypeRelationAssouplissementMatiereRessource r;
    if (ANumeroArticle == t->NumeroRelationVide() || !t->Lire(ANumeroArticle, r)) return;
    if (r.NumeroMatiere != FBaseSco->XiMatiere()->NumeroMatiereVide()) return;
    AErreur = GenerationErreurStandard(TexteNumero(RS_AssouplissementMatiere, ANumeroArticle),
                                       ANumeroArticle);
  }
};

// --- Declarations.

uint32_t SitePrincipal(TBaseXiSco* ABase) {
  return ABase->XiSite()->NumeroSitePrincipal();
}
uint32_t AlternanceReserveeRang1(TBaseXiSco* ABase) {
  return ABase->XiAlternance()->GetNumeroStd(OCA_Vide);
}

template <class T>
constexpr TFabriqueVerification F = &FabriquerVerification<T>;

TS_VERIFICATEUR(Matiere, ({Modification(u"NumeroMetaMatiere"), Modification(u"NumeroDiscipline")}),
                F<TVerificateurCodeEtLibelleMatiereSansTrim>,
                F<TVerificateurCorrespondanceUniquePourMatiere>);
TS_VERIFICATEUR(Salle, ({Modification(u"NumeroSite", &SitePrincipal)}),
                F<TVerificateurClesUniquesSansTrimDeSalle>);
TS_VERIFICATEUR(ContrainteMatiereClasse,
                ({Suppression(u"NumeroClasse"), Suppression(u"NumeroMatiere1"),
                  Suppression(u"NumeroMatiere2")}),
                F<TVerificateurSymetriqueDeContrainteMatiereClasse>,
                F<TVerificateurContrainteMatiereClasseMaxHeuresNull>,
                F<TVerificateurContrainteMatiereClasseAucuneSuccessionImposee>);
TS_VERIFICATEUR(ContraintesClasse, ({}), F<TVerificateurUnSeulReferencementDeContraintesClasse>);
TS_VERIFICATEUR(ContraintesProfesseur, ({}),
                F<TVerificateurUnSeulReferencementDeContraintesProfesseur>);
TS_VERIFICATEUR(SaisiePrecision,
                ({Suppression(u"NumeroRelationCoursRessource"),
                  Modification(u"NumeroPartitionImposee"),
                  Modification(u"NumeroMatierePrecisee", &MatiereReservee),
                  Modification(u"NumeroAlternancePrecisee", &AlternanceReserveeRang1),
                  Modification(u"NumeroPonderationPrecisee", &PonderationReservee)}),
                F<TVerificateurPrecisionsSansProf>);
TS_VERIFICATEUR(LibelleHoraire, ({}), F<TVerificateurCoherencePlacesParJour>);
TS_VERIFICATEUR(SequenceHoraire, ({}), F<TVerificateurCoherenceSequenceParJour>);
TS_VERIFICATEUR(Recreation, ({}), F<TVerificateurDebordementDeGrille>);
TS_VERIFICATEUR(PrioriteRessourceGroupeDeSalles,
                ({Suppression(u"NumeroGroupeDeSalles"), Suppression(u"NumeroRessource")}),
                F<TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles>);
TS_VERIFICATEUR(RelationAssouplissementMatiereRessource,
                ({Suppression(u"NumeroRessource"), Suppression(u"NumeroMatiere")}),
                F<TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource>,
                F<TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource>);
TS_VERIFICATEUR(RelationSalles, ({Suppression(u"NumeroGroupe"), Suppression(u"NumeroSalle")}),
                F<TVerificateurNombreOccurencesGroupeDeRelationSalles>);

TS_DECLARER_VERIFICATION_SEULE(TVerificateurMatiere, VerifierDoublonsCorrespondanceMatieres,
                               TVerificateurCorrespondanceUniquePourMatiere);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurSaisiePrecision, VerifierSaisiesSansProfPrimaire,
                               TVerificateurPrecisionsSansProf);

// Both checks in one run, as the class method does.
[[maybe_unused]] const TInscriptionRegleVerification
    TS_VerificationSeule_ContrainteMatiereClasse_MaxHeuresEtSuccession{
        u"TVerificateurContrainteMatiereClasse", u"VerifierMaxHeuresNullEtGenreSuccessionAucune",
        [](TBaseXiSco* ABase, IPtr<IErreur>& AErreurs) {
          const TDeclarationVerificateur* d =
              VerificateurDeclare(u"TVerificateurContrainteMatiereClasse");
          TVerificateurTable::CorrigerUnitaireAvec(
              Nouveau<TVerificateurTableSco>(ABase, ABase->XiContrainteMatiereClasse(), *d, false),
              {CreerNonCompte<TVerificateurContrainteMatiereClasseMaxHeuresNull>(),
               CreerNonCompte<TVerificateurContrainteMatiereClasseAucuneSuccessionImposee>()},
              AErreurs);
        }};

}  // namespace

}  // namespace tessaron
