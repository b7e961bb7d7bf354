// The verifier of the forecast structures of a level and a subject: their
// level, their class and group relations (NombreClasses and NombreGroupes
// of each kind), and the subject-per-MEF relations they are built from.
// Every repair is tried once; the next attempt deletes the structure.
#include <vector>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/forecast/ServiceSco_RelationDisciplineStructurePRV.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_StructurePRV.h"
#include "school/model/forecast/TableSco_RelationDisciplineStructurePRV.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/RelationsMatiereMEFPrev.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks forecast structures against the tables they hang from, and mends or deletes those that do
// not fit. A rule's Tester reads the structure and gives an error or none; Corriger then acts on
// it. The level rule deletes outright, while the other five repair when NbCorrections is 1 and
// delete otherwise. Some rules keep the relation numbers found by Tester in a member that Reparer
// uses, so Tester must have run on the same object for the same structure just before. The
// declarations at the end tie the rules and the reference correctors to their tables.
TS_RESOURCESTRING(RS_SPRVNiveau, u"Cohérence niveau incorrecte  pour la StructurePRV numéro ");
TS_RESOURCESTRING(RS_SPRVRelationsDiscipline,
                  u"Le nombre de Relations DisciplineStructurePRV n'est pas cohérent pour la "
                  u"StructurePRV numéro ");
TS_RESOURCESTRING(
    RS_SPRVSansRelation,
    u"Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle numéro ");
TS_RESOURCESTRING(RS_SPRVCreationRelation, u"Création relation pour la StructurePRV numéro ");
TS_RESOURCESTRING(RS_SPRVDuree, u"DureeMEF incohérente avec MatiereMef pour la structurePRV ");
TS_RESOURCESTRING(RS_SPRVMatiere, u"Matière incohérente avec MatiereMef pour la structurePRV ");
TS_RESOURCESTRING(RS_SPRVSousMatiere,
                  u"Sous-matière incohérente avec MatiereMef pour la structurePRV ");
TS_RESOURCESTRING(RS_SPRVDetachement, u"Detachement/Suppression de la StructurePRV ");
TS_RESOURCESTRING(RS_SPRVSuppression, u"Suppression de la StructurePRV numéro ");

namespace verif_structures_prv {

// What a lost sub-subject becomes (not 0).
constexpr uint32_t KSousMatierePerdue = 0xFFFFFFF0;

// The number is appended with nothing in between, so a text passed here has to end with its own
// space, as the texts above do.
UString AvecNumero(const TChaineRessource& ATexte, uint32_t ANumero) {
  return Charger(ATexte) + NumeroTexte(ANumero);
}

// The relation's establishment duration of that kind.
TypeDuree DureeDuGenre(const TypeRelationMatiereMEF& r, TypeGenreDureePrev g) {
  return g == gdpClasse      ? r.DureeClasseEtablissement
         : g == gdpDedoublee ? r.DureeDedoubleeEtablissement
                             : r.DureeReduiteEtablissement;
}

// The marker is no subject: the table's checked modification refuses it
// as a broken reference, so it is written as it stands.
class TCorrecteurSousMatiereDeStructurePRV : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurSousMatiereDeStructurePRV, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    TXiStructurePRV* t = static_cast<TBaseXiSco*>(FBaseXi)->XiStructurePRV();
    TypeStructurePRV s;
    // The lambda runs once Lire has filled s, so a record that could not be read is not written
    // back. A failed read and a refused write end in the same message, and AErreur is set in
    // either case.
    const bool LFait = t->Lire(ANumeroArticle, s) && [&] {
      s.NumeroSousMatiere = KSousMatierePerdue;
      return t->DoModifier(ANumeroArticle, &s);
    }();
    AErreur = GenererErreurCorrection(
        Charger(LFait ? RS_VerifModificationEffectuee : RS_VerifModificationArticleImpossible),
        ANumeroArticle);
  }
};

IPtr<ICorrecteurArticle> CorrecteurSousMatiere(const UString& AChamp) {
  return Nouveau<TCorrecteurSousMatiereDeStructurePRV>(AChamp);
}

// Shared by the level rule and the later attempt of the other rules, so that deletion goes through
// the structure service and not straight to the table.
UString SupprimerStructure(TBaseXi* ABase, uint32_t ANumero) {
  ServiceRequis<IServiceStructurePRV>(ABase)->Supprimer(ANumero);
  return AvecNumero(RS_SPRVSuppression, ANumero);
}

class TVerificationStructurePRV : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationStructurePRV, TVerificationArticleSco)

 protected:
  // Returns a copy, so the caller's values stay the same while services change the tables. There
  // is no existence check here: the Tester methods call ArticleExiste first, and Reparer relies on
  // Tester having found the structure.
  TypeStructurePRV Structure(uint32_t n) const { return FBaseSco->XiStructurePRV()->Article(n); }
};

// The first attempt repairs (Reparer) and tests again; a later one deletes.
class TVerificationStructurePRVDeuxTemps : public TVerificationStructurePRV {
 public:
  TS_CLASSE(TVerificationStructurePRVDeuxTemps, TVerificationStructurePRV)
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Continuer asks for another test after the repair. If the rule still fails then,
    // NbCorrections is no longer 1 and the call falls through to the deletion.
    if (AOptions.NbCorrections == 1) {
      AOptions.Continuer = true;
      Reparer(ANumeroArticle, AErreur);
      return;
    }
    // The structure is about to disappear, so the rest of its verification is interrupted.
    AOptions.SetInterrompu(true);
    AErreur = Nouveau<TErreur>(SupprimerStructure(FBaseXi, ANumeroArticle));
  }

 protected:
  virtual void Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) = 0;
};

// Some MEF of the structure's level teaches its subject.
class TVerificateurCoherenceNiveauDeStructurePRV : public TVerificationStructurePRV {
 public:
  TS_CLASSE(TVerificateurCoherenceNiveauDeStructurePRV, TVerificationStructurePRV)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // A structure that is gone passes, since an earlier correction may have deleted it.
    if (!FXiObj->ArticleExiste(ANumeroArticle) ||
        FBaseSco->RequetesPrevisionnels()->EstMatiereEnseigneeAuNiveau(ANumeroArticle))
      return;
    AErreur = GenerationErreurStandard(AvecNumero(RS_SPRVNiveau, ANumeroArticle), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // There is no repair for a wrong level: NbCorrections is not read, and the first call already
    // deletes.
    AOptions.SetInterrompu(true);
    AErreur = Nouveau<TErreur>(SupprimerStructure(FBaseXi, ANumeroArticle));
  }
};

// NombreClasses class relations and NombreGroupes group relations.
class TVerificateurCoherenceRelationsDisciplineDeStructurePRV
    : public TVerificationStructurePRVDeuxTemps {
 public:
  TS_CLASSE(TVerificateurCoherenceRelationsDisciplineDeStructurePRV,
            TVerificationStructurePRVDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Emptied before the early return: lists left over from the previous structure would make
    // Reparer delete that structure's relations.
    FListeRelationsParGenre[GS_Classe].clear();
    FListeRelationsParGenre[GS_Groupe].clear();
    if (!FXiObj->ArticleExiste(ANumeroArticle)) return;
    const TypeStructurePRV s = Structure(ANumeroArticle);
    TXiRelationDisciplineStructurePRV* r = FBaseSco->XiRelationDisciplineStructurePRV();
    std::vector<IPtr<IErreur>> LErreurs;
    for (TypeGenreStructure g : {GS_Classe, GS_Groupe}) {
      // GS_Classe and GS_Groupe index a two-element array, so their values have to be 0 and 1. The
      // list is kept even when its count is right, because Reparer goes through both kinds.
      FListeRelationsParGenre[g] = r->ListerParStructureEtGenre(ANumeroArticle, g);
      if (FListeRelationsParGenre[g].size() != Attendu(s, g))
        LErreurs.push_back(GenerationErreurStandard(
            AvecNumero(RS_SPRVRelationsDiscipline, ANumeroArticle), ANumeroArticle));
    }
    // One wrong kind is reported as it is. When both are wrong, a parent error carries the two as
    // results, so the caller still gets a single error.
    if (LErreurs.size() == 1) AErreur = LErreurs.front();
    if (LErreurs.size() == 2) {
      AErreur = GenerationErreurStandard(AvecNumero(RS_SPRVRelationsDiscipline, ANumeroArticle),
                                         ANumeroArticle);
      for (const IPtr<IErreur>& e : LErreurs) AErreur->AjouterResultat(e);
    }
  }

 protected:
  static size_t Attendu(const TypeStructurePRV& s, TypeGenreStructure g) {
    return g == GS_Classe ? s.NombreClasses : s.NombreGroupes;
  }
  void Reparer(uint32_t ANumeroArticle, IPtr<IErreur>&) override {
    const TypeStructurePRV s = Structure(ANumeroArticle);
    IPtr<IServiceRelationDisciplineStructurePRV> LService =
        ServiceRequis<IServiceRelationDisciplineStructurePRV>(FBaseXi);
    const std::vector<uint32_t> LMatiereMEF =
        FBaseSco->XiRelationStructureMatiereMEF()->ListerRelationsMatiereMEF(ANumeroArticle);
    for (TypeGenreStructure g : {GS_Classe, GS_Groupe}) {
      const std::vector<uint32_t>& l = FListeRelationsParGenre[g];
      const size_t n = Attendu(s, g), c = l.size();
      // A new relation needs a discipline, which is read from the first subject-per-MEF relation
      // of the structure. With none attached nothing is created, and a count that stays wrong
      // leads to deletion at the next attempt.
      if (n > c && !LMatiereMEF.empty()) {
        const uint32_t d =
            FBaseSco->XiRelationMatiereMEF()->Article(LMatiereMEF.front()).NumeroDiscipline;
        // Numbering goes on from the present count: with 3 relations expected and 1 found, i takes
        // the values 2 and 3.
        for (size_t i = c + 1; i <= n; ++i) {
          uint32_t LCree = 0;
          LService->Creer(ANumeroArticle, uint32_t(i), d, g, LCree);
        }
      }
      // Starts at the expected count, so the head of the list survives: with 1 expected and 3
      // found, l[1] and l[2] are deleted and l[0] stays. When relations are lacking, n exceeds c
      // and the loop does not run.
      for (size_t i = n; i < c; ++i) LService->Supprimer(l[i]);
    }
  }

 private:
  std::vector<uint32_t> FListeRelationsParGenre[2];
};

// A structure is built from at least one subject-per-MEF relation.
class TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle
    : public TVerificationStructurePRVDeuxTemps {
 public:
  TS_CLASSE(TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle,
            TVerificationStructurePRVDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!FXiObj->ArticleExiste(ANumeroArticle) ||
        !FBaseSco->XiRelationStructureMatiereMEF()->ListerParStructure(ANumeroArticle).empty())
      return;
    AErreur =
        GenerationErreurStandard(AvecNumero(RS_SPRVSansRelation, ANumeroArticle), ANumeroArticle);
  }

 protected:
  // Walks the MEFs of the structure's level and attaches the relations that match its key. If none
  // matches, the structure still has no relation and the next attempt deletes it.
  void Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    const TypeStructurePRV s = Structure(ANumeroArticle);
    IPtr<IServiceRelationStructureMatiereMEF> LService =
        ServiceRequis<IServiceRelationStructureMatiereMEF>(FBaseXi);
    TXiRelationMatiereMEF* r = FBaseSco->XiRelationMatiereMEF();
    for (uint32_t m : FBaseSco->XiMEF()->ListerParNiveau(s.NumeroNiveau))
      for (uint32_t x : r->ListerParMEF(m)) {
        const TypeRelationMatiereMEF& y = r->Article(x);
        // Only a relation of the structure's key: the subject of its
        // mother, its own as sub-subject, the duration of the kind (the
        // next rules would detach another at once).
        const auto [LMatiere, LSousMatiere] = r->GetMatiereEtMatiereMere(x);
        // Subject, sub-subject and duration are also what the three detaching rules compare, so a
        // change to an EstFaute has to be mirrored here, or a repair would attach what a later
        // rule detaches. Modalite and usability are tested at this point and not by those rules.
        if (LMatiere != s.NumeroMatiere || LSousMatiere != s.NumeroSousMatiere ||
            y.ModaliteDElection != s.Modalite || !(DureeDuGenre(y, s.GenreDuree) == s.DureeMEF) ||
            !EstRelationMatiereMEFUtilisable(FBaseSco, x))
          continue;
        uint32_t LCree = 0;
        LService->Creer(ANumeroArticle, x, LCree);
      }
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPRVCreationRelation, ANumeroArticle));
  }
};

// The structure's relations that do not match it are detached.
class TVerificationRelationsDeStructure : public TVerificationStructurePRVDeuxTemps {
 public:
  TS_CLASSE(TVerificationRelationsDeStructure, TVerificationStructurePRVDeuxTemps)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Must hold the faulty relations of the current structure alone; without this, those of the
    // previous one would be detached again.
    FRelationsStructuresMatiereMef.clear();
    if (!FXiObj->ArticleExiste(ANumeroArticle)) return;
    const TypeStructurePRV s = Structure(ANumeroArticle);
    TXiRelationStructureMatiereMEF* l = FBaseSco->XiRelationStructureMatiereMEF();
    for (uint32_t n : l->ListerParStructure(ANumeroArticle)) {
      TypeRelationMatiereMEF r;
      // The number kept is n, that of the link between structure and relation, not that of the
      // subject-per-MEF relation, because links are what Reparer hands to the service. A link
      // whose target cannot be read is not counted as a fault here.
      if (FBaseSco->XiRelationMatiereMEF()->Lire(l->Article(n).NumeroRelationMatiereMEF, r) &&
          EstFaute(s, r))
        FRelationsStructuresMatiereMef.push_back(n);
    }
    if (FRelationsStructuresMatiereMef.empty()) return;
    AErreur = GenerationErreurStandard(AvecNumero(Texte(), ANumeroArticle), ANumeroArticle);
  }

 protected:
  virtual bool EstFaute(const TypeStructurePRV& s, const TypeRelationMatiereMEF& r) = 0;
  virtual const TChaineRessource& Texte() = 0;
  void Reparer(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    ServiceRequis<IServiceRelationStructureMatiereMEF>(FBaseXi)->DetacherStructuresTableau(
        FRelationsStructuresMatiereMef, OOT_ContinuerSiErreur);
    AErreur = Nouveau<TErreur>(AvecNumero(RS_SPRVDetachement, ANumeroArticle));
  }
  // A relation whose mother cannot be read stands as its own mother. For example, subject 12 under
  // a mother of subject 7 asks for a structure with NumeroMatiere 7 and NumeroSousMatiere 12;
  // subject 7 without a mother asks for 7 in both fields.
  TypeRelationMatiereMEF Mere(const TypeRelationMatiereMEF& r) const {
    TypeRelationMatiereMEF m;
    return FBaseSco->XiRelationMatiereMEF()->Lire(r.NumeroRelationMere, m) ? m : r;
  }

 private:
  std::vector<uint32_t> FRelationsStructuresMatiereMef;
};

// Compares the duration of the structure's own kind: a relation may differ in its other durations
// and stay attached.
class TVerificateurCoherenceDureeDeStructurePRV : public TVerificationRelationsDeStructure {
 public:
  TS_CLASSE(TVerificateurCoherenceDureeDeStructurePRV, TVerificationRelationsDeStructure)

 protected:
  bool EstFaute(const TypeStructurePRV& s, const TypeRelationMatiereMEF& r) override {
    return !(DureeDuGenre(r, s.GenreDuree) == s.DureeMEF);
  }
  const TChaineRessource& Texte() override { return RS_SPRVDuree; }
};

// Goes through Mere because NumeroMatiere holds the upper subject, which a relation with a mother
// does not carry itself.
class TVerificateurMatiereDeStrcuturePrevisionnelle : public TVerificationRelationsDeStructure {
 public:
  TS_CLASSE(TVerificateurMatiereDeStrcuturePrevisionnelle, TVerificationRelationsDeStructure)

 protected:
  bool EstFaute(const TypeStructurePRV& s, const TypeRelationMatiereMEF& r) override {
    return Mere(r).NumeroMatiere != s.NumeroMatiere;
  }
  const TChaineRessource& Texte() override { return RS_SPRVMatiere; }
};

// Reads the relation's own subject, with no detour through the mother. A structure whose
// sub-subject became KSousMatierePerdue matches no real subject, so its readable relations are
// detached by this rule.
class TVerificateurSousMatiereDeStrcuturePrevisionnelle : public TVerificationRelationsDeStructure {
 public:
  TS_CLASSE(TVerificateurSousMatiereDeStrcuturePrevisionnelle, TVerificationRelationsDeStructure)

 protected:
  bool EstFaute(const TypeStructurePRV& s, const TypeRelationMatiereMEF& r) override {
    return r.NumeroMatiere != s.NumeroSousMatiere;
  }
  const TChaineRessource& Texte() override { return RS_SPRVSousMatiere; }
};

// Shortens the list of rules below: F<T> is the address of the factory function for T.
template <class T>
constexpr TFabriqueVerification F = &FabriquerVerification<T>;

// The static local is built on the first call and lives until the program ends, so the returned
// reference stays valid. A lost NumeroMatiere deletes the structure, a lost NumeroSousMatiere
// receives the marker, and the remaining reference fields are modified in place.
const TDeclarationVerificateur& VerificateurStructurePRV() {
  static const TDeclarationVerificateur d{
      u"TVerificateurStructurePRV",
      u"TXiStructurePRV",
      {Modification(u"NumeroNiveau"), Suppression(u"NumeroMatiere"),
       CorrecteurPropre(u"NumeroSousMatiere", &CorrecteurSousMatiere),
       Modification(u"NumeroDiscipline"), Modification(u"NumeroPonderation", &PonderationReservee)},
      {F<TVerificateurCoherenceNiveauDeStructurePRV>,
       F<TVerificateurCoherenceRelationsDisciplineDeStructurePRV>,
       F<TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle>,
       F<TVerificateurCoherenceDureeDeStructurePRV>,
       F<TVerificateurMatiereDeStrcuturePrevisionnelle>,
       F<TVerificateurSousMatiereDeStrcuturePrevisionnelle>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurStructurePRV);

// The relation has no rules of its own, as its count is checked from the structure's side. Losing
// the structure deletes the relation, whereas losing the discipline modifies the field and keeps
// it.
const TDeclarationVerificateur& VerificateurRelationDisciplineStructurePRV() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationDisciplineStructurePRV",
      u"TXiRelationDisciplineStructurePRV",
      {Suppression(u"NumeroStructure"), Modification(u"NumeroDiscipline")},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationDisciplineStructurePRV);

// Gives the duration rule a name of its own, apart from the full set declared above.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurStructurePRV, VerifierCoherenceDureeDesStructuresPRV,
                               TVerificateurCoherenceDureeDeStructurePRV);

}  // namespace verif_structures_prv

}  // namespace tessaron
