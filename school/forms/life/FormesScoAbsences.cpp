// Stored forms of the pupils' absences, boarding and meal absences, the
// medical acts, the dossier actors, the previous years and the obsolete
// absence tables of files below 24.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ConvertisseurAbsenceFormatGEP.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/life/FormesScoAbsencesConvocations.h"
#include "school/forms/settings/FormesScoAbsencesAuthentificationOutils.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleveTypes.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_ActeurDossier.h"
#include "school/interfaces/life/ServiceSco_AvisOrientation.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

// These three labels name the predefined dossier actors. CompleterTableVide loads them when it
// fills an empty table, both as the name written to the record and as the label an existing record
// is compared with.
TS_RESOURCESTRING(RS_ActeurLEleve, u"L'élève");
TS_RESOURCESTRING(RS_ActeurUnProfesseur, u"Un professeur");
TS_RESOURCESTRING(RS_ActeurUnAutreEleve, u"Un autre élève");
// The first argument is the name of the stored field, the second the number read from the file, so
// a message can read "Genre : valeur hors limites (9)".
TS_RESOURCESTRING(RS_ValeurHorsLimitesFormeSco, u"%s : valeur hors limites (%d)");

namespace {

// Turns a product into its bit in a one-byte product mask: product 0 gives 1, product 2 gives 4.
// The result is a byte, so only products 0 to 7 have a bit.
constexpr uint8_t BitProduit(TypeProduitCorvalis p) {
  return static_cast<uint8_t>(1u << p);
}

// Since 20.0.0.0 in the first two products, always in the others.
const std::array<TypeVersion, 4> KDepuis20NebrixKiv = {
    TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0}, TypeVersion(), TypeVersion()};

// The school base behind a form, or null when the form's base is null or of another class; each
// caller has to allow for null.
TBaseXiSco* BaseSco(TNetXi& AForme) {
  return dynamic_cast<TBaseXiSco*>(AForme.GetBase());
}

}  // namespace

IPtr<IServiceActeurDossier> GetServiceActeurDossier(const TBaseXi* ABase) {
  return Service<IServiceActeurDossier>(ABase);
}

IPtr<IServiceAvisOrientation> GetServiceAvisOrientation(const TBaseXi* ABase) {
  return Service<IServiceAvisOrientation>(ABase);
}

// Scans the motives in rank order and returns the first one whose origin is
// OCMAE_Expl_MotifNonEncoreConnu, whatever its label. It returns 0 without a base, a motive table
// or such a motive, and 0 is also how the forms below mark an absence without motive.
uint32_t NumeroMotifAbsenceNonEncoreConnu(TBaseXiSco* ABase) {
  TXiMotifAbsenceEleve* t = ABase ? ABase->XiMotifAbsenceEleve() : nullptr;
  if (!t) return 0;
  // Ranks run from 1 to NbArticles inclusive. A rank is only a position: NumeroDeRang turns it
  // into the record number that Article expects.
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    if (t->Article(n).OrigineCreation == OCMAE_Expl_MotifNonEncoreConnu) return n;
  }
  return 0;
}

// --- ABSENCEELEVE.

namespace {

// Pairs each stored "Ident..." field with the model's "Numero..." field and the table it points
// into. The fields are named by strings, so renaming one in a record means changing it here too;
// the compiler does not see the link. AMotifParent must be false for a layout that has no
// IdentMotifParent.
void ReferencesAbsenceEleve(std::vector<TReferenceStockee>& r, bool AMotifsObligatoires,
                            bool AMotifParent) {
  // The pupil is required in every layout, old or current; the letters, the SMS and the teacher
  // further down are optional in every layout.
  r.push_back(RefAbs(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  // The same flag governs the motive and the parent motive: the current form requires both, the
  // older forms accept their absence and fill them in after the conversion.
  r.push_back(RefAbs(u"IdentMotif", u"NumeroMotif", TXiMotifAbsenceEleve::ClasseStatique(),
                     AMotifsObligatoires));
  r.push_back(
      RefAbs(u"IdentLettreType", u"NumeroLettreType", TXiLettreType::ClasseStatique(), false));
  r.push_back(RefAbs(u"IdentLettreTypeEntreprise", u"NumeroLettreTypeEntreprise",
                     TXiLettreType::ClasseStatique(), false));
  r.push_back(RefAbs(u"IdentSMSType", u"NumeroSMSType", TXiSMSType::ClasseStatique(), false));
  r.push_back(
      RefAbs(u"IdentProfesseur", u"NumeroProfesseur", TXiProfesseur::ClasseStatique(), false));
  // The parent motive points into the same table as the motive itself.
  if (AMotifParent)
    r.push_back(RefAbs(u"IdentMotifParent", u"NumeroMotifParent",
                       TXiMotifAbsenceEleve::ClasseStatique(), AMotifsObligatoires));
}

// The current layout, used to read and write absences from version 24 on. Unlike the older forms,
// it gives no replacement motive: both motives are declared as required.
class TNetAbsenceEleve : public TNetXiScoType<TypeAbsenceEleve, TypeNetAbsenceEleve> {
 public:
  TS_CLASSE(TNetAbsenceEleve, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesAbsenceEleve(r, true, true);
  }
  // Runs once the fields have been converted and checks the one byte that must fit an enumeration.
  // The stored type is unsigned, so testing the upper limit is enough.
  void ApresConversionDepuisNet(const TypeNetAbsenceEleve& s, TypeAbsenceEleve& m, IPtr<IErreur>& e,
                                int32_t) override {
    if (s.ModeCalculDJBulletin > Personnalise) {
      ErreurConversionLecture(e,
                              Format(RS_ValeurHorsLimitesFormeSco,
                                     {UString(u"ModeCalculDJBulletin"), s.ModeCalculDJBulletin}));
      // The error is reported but the absence is kept. Personnalise gives the model a valid mode
      // in place of the number read.
      m.ModeCalculDJBulletin = Personnalise;
    }
  }
};

// The older layouts: their motives are not required; an absence left
// without motive or parent motive takes the motive "not yet known".
template <class TNet>
class TNetAbsenceEleveAncienne : public TNetXiScoTypeAncien<TypeAbsenceEleve, TNet> {
 public:
  using TFormeStockeeAncienne<TypeAbsenceEleve, TNet, TNetXiSco>::TFormeStockeeAncienne;

 protected:
  // The requires expression asks the compiler whether the layout has IdentMotifParent. It is true
  // for the layout below 24 and false for those below 23 and 22, so one template serves all three
  // without naming a field that does not exist.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesAbsenceEleve(
        r, false, requires(TNet n) { n.IdentMotifParent; });
  }
  // Completes an older record after its references have been translated, which is why it tests the
  // model's numbers and not the stored idents.
  void ApresConversionDepuisNet(const TNet& s, TypeAbsenceEleve& m, IPtr<IErreur>&,
                                int32_t) override {
    // The motive table is scanned only when something is missing. With motive 0, parent motive 12
    // and a "not yet known" motive numbered 5, the absence ends with 5 and 12. If the base has no
    // such motive, the missing numbers stay 0.
    if (m.NumeroMotif == 0 || m.NumeroMotifParent == 0) {
      const uint32_t LNonConnu = NumeroMotifAbsenceNonEncoreConnu(BaseSco(*this));
      if (m.NumeroMotif == 0) m.NumeroMotif = LNonConnu;
      if (m.NumeroMotifParent == 0) m.NumeroMotifParent = LNonConnu;
    }
    // Only the layout below 22 lacks VuVieScolaire; there the absence counts as seen when it was
    // settled. For the other layouts this line compiles to nothing and the stored value stands.
    if constexpr (!requires(TNet n) { n.VuVieScolaire; }) m.VuVieScolaire = s.Reglee;
  }
};

// This layout stores both motives, so the replacement applies only to those left at 0.
class TNetAbsenceEleveAvant24 : public TNetAbsenceEleveAncienne<TypeNetAbsenceEleveAvant24> {
 public:
  TS_CLASSE(TNetAbsenceEleveAvant24, TNetXiSco)
  using TNetAbsenceEleveAncienne::TNetAbsenceEleveAncienne;
};
// This layout has no parent motive to translate, so the parent number takes the replacement
// whenever the model still holds 0.
class TNetAbsenceEleveScoAvant23_0_0
    : public TNetAbsenceEleveAncienne<TypeNetAbsenceEleveScoAvant23_0_0> {
 public:
  TS_CLASSE(TNetAbsenceEleveScoAvant23_0_0, TNetXiSco)
  using TNetAbsenceEleveAncienne::TNetAbsenceEleveAncienne;
};
// The one layout that depends on the VuVieScolaire fallback of the base template; its declaration
// below limits it to a single product.
class TNetAbsenceEleveScoAvant22_0_0
    : public TNetAbsenceEleveAncienne<TypeNetAbsenceEleveScoAvant22_0_0> {
 public:
  TS_CLASSE(TNetAbsenceEleveScoAvant22_0_0, TNetXiSco)
  using TNetAbsenceEleveAncienne::TNetAbsenceEleveAncienne;
};

// "C_Cvt_AbsenceEleveAvant24": after the read of a file below 24, each
// absence's calculation mode from the grid's half-day count and the two
// further computations. Without the queries that compute them (not
// registered), the absences stay as read.
class TConvertisseurAbsenceEleveAvant24 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurAbsenceEleveAvant24, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"C_Cvt_AbsenceEleveAvant24"; }

 protected:
  // For each absence, compares the stored half-day count with the grid's, then if needed with a
  // second computation, to decide whether the count was calculated or set by hand. The result goes
  // through the absence service and not straight into the table.
  void Executer() override {
    TXiAbsenceEleve* LAbsences = FBaseXiSco->XiAbsenceEleve();
    IPtr<ICalculDJBulletinAbsenceEleve> LGrille =
        ServiceRecense<ICalculDJBulletinAbsenceEleve>(FBaseXiSco);
    IPtr<ICalculsDJAbsenceEleveAvant24> LCalculs =
        ServiceRecense<ICalculsDJAbsenceEleveAvant24>(FBaseXiSco);
    IPtr<IServiceAbsenceEleve> LService = ServiceRecense<IServiceAbsenceEleve>(FBaseXiSco);
    // All four are needed. The test comes before the first change, so the absences are either
    // processed with every computation at hand or not touched at all.
    if (!LAbsences || !LGrille || !LCalculs || !LService) return;
    // The numbers are collected first, so the loop that modifies the absences no longer depends on
    // their ranks in the table.
    std::vector<uint32_t> LNumeros;
    for (int32_t i = 1; i <= LAbsences->NbArticles(); ++i)
      LNumeros.push_back(LAbsences->NumeroDeRang(i));
    // Ascending record numbers make the order of processing independent of the table's own
    // ranking.
    std::sort(LNumeros.begin(), LNumeros.end());
    for (uint32_t n : LNumeros) {
      // Each absence gets its own guarded call, labelled with the table's class name and the
      // record number.
      Proteger(Format(u"%s %d", {UString(LAbsences->ClassName()), n}), [&] {
        const int32_t LStocke = LAbsences->Article(n).DemiJourneesBulletin;
        int32_t LGrilleDJ = 0;
        TypeModeCalculDJBulletin LMode = DJBrute;
        // Fills both the grid's count and the mode it was obtained with. That mode then selects
        // the second computation and is the one stored, unless the count proves personalised.
        LGrille->CalculerSurGrille(n, LGrilleDJ, LMode);
        int32_t LNouveau = LStocke;
        TypeModeCalculDJBulletin LNouveauMode = LMode;
        // When the grid gives the stored count, nothing has to be guessed: the count stays and
        // only the grid's mode is recorded.
        if (LGrilleDJ != LStocke) {
          // The computed count is multiplied by 100 before the comparison, the raw one is used as
          // returned. In mode DJCalculee, with 200 stored and 300 on the grid, a computed 2
          // becomes 200 and matches.
          const int32_t LAutre = LMode == DJCalculee ? 100 * LCalculs->DemiJourneesCalculees(n)
                                                     : LCalculs->DemiJourneesBrutes(n);
          // A match means the stored count came from a computation, so the grid's count replaces
          // it: 200 becomes 300 in the example. Had the computation given 1, so 100, the 200 would
          // be kept and marked Personnalise, since no computation explains it.
          if (LAutre == LStocke)
            LNouveau = LGrilleDJ;
          else
            LNouveauMode = Personnalise;
        }
        // Called even when the count has not changed, because the mode still has to be written:
        // files below 24 do not store it.
        LService->ModifierDJBulletin(n, LNouveau, LNouveauMode);
      });
    }
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationAbsenceEleve() {
  // Built on the first call and kept for the life of the program, so callers can hold its address.
  // The other declarations of this unit follow the same pattern.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"ABSENCEELEVE";
    r.ClasseTable = &TXiAbsenceEleve::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetAbsenceEleve>;
    // Each older layout is listed with the version it stops at, in ascending order. The entry for
    // 22 carries a product mask and so concerns PCV_MALVERO alone; the other two leave the mask at
    // its default.
    r.FormesAnciennes = {
        {TypeVersion{22}, &ConstruireForme<TNetAbsenceEleveScoAvant22_0_0>,
         BitProduit(PCV_MALVERO)},
        {TypeVersion{23}, &ConstruireForme<TNetAbsenceEleveScoAvant23_0_0>},
        {TypeVersion{24}, &ConstruireForme<TNetAbsenceEleveAvant24>},
    };
    r.Depuis = KDepuis20NebrixKiv;
    // Registers the post-read converter only for a file below 24 that really contains the table,
    // and only once per dictionary. Nothing is registered when the model base is not a school
    // base, as the converter works on school tables.
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      if (b.GetVersion() < TypeVersion{24} && b.GetNetTableParNom(u"ABSENCEELEVE") &&
          !c.ContainsKey(u"C_Cvt_AbsenceEleveAvant24"))
        if (auto* s = dynamic_cast<TBaseXiSco*>(b.GetBaseXi()))
          c.AjouterConvertisseur(u"C_Cvt_AbsenceEleveAvant24",
                                 IPtr<IInterface>(Nouveau<TConvertisseurAbsenceEleveAvant24>(s)));
    };
    return r;
  }();
  return d;
}

// --- ABSENCEINTERNAT.

namespace {

// The motive is required from version 24 on and optional before; the pupil is required in both
// cases.
void ReferencesAbsenceInternat(std::vector<TReferenceStockee>& r, bool AMotifObligatoire) {
  r.push_back(RefAbs(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(RefAbs(u"IdentMotif", u"NumeroMotif", TXiMotifAbsenceEleve::ClasseStatique(),
                     AMotifObligatoire));
  r.push_back(
      RefAbs(u"IdentLettreType", u"NumeroLettreType", TXiLettreType::ClasseStatique(), false));
  r.push_back(RefAbs(u"IdentSMSType", u"NumeroSMSType", TXiSMSType::ClasseStatique(), false));
}

class TNetAbsenceInternat : public TNetXiScoType<TypeAbsenceInternat, TypeNetAbsenceInternat> {
 public:
  TS_CLASSE(TNetAbsenceInternat, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesAbsenceInternat(r, true);
  }
};

// Reads the same stored record as the current form. What changes below 24 is the rule and not the
// layout: a missing motive is accepted, then replaced.
class TNetAbsenceInternatAvant24
    : public TNetXiScoTypeAncien<TypeAbsenceInternat, TypeNetAbsenceInternat> {
 public:
  TS_CLASSE(TNetAbsenceInternatAvant24, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesAbsenceInternat(r, false);
  }
  void ApresConversionDepuisNet(const TypeNetAbsenceInternat&, TypeAbsenceInternat& m,
                                IPtr<IErreur>&, int32_t) override {
    // A motive that was translated is kept. The replacement may itself be 0 when the base has no
    // "not yet known" motive.
    if (m.NumeroMotif == 0) m.NumeroMotif = NumeroMotifAbsenceNonEncoreConnu(BaseSco(*this));
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationAbsenceInternat() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"ABSENCEINTERNAT";
    r.ClasseTable = &TXiAbsenceInternat::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetAbsenceInternat>;
    // Boarding absences need no post-read converter: the form itself supplies the missing motive
    // while the record is read.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetAbsenceInternatAvant24>}};
    r.Depuis = KDepuis20NebrixKiv;
    return r;
  }();
  return d;
}

// --- ABSENCEREPAS.

namespace {

// AMotif tells whether the layout has an IdentMotif field at all, not whether it is optional: when
// the field exists, it is required.
void ReferencesAbsenceRepas(std::vector<TReferenceStockee>& r, bool AMotif) {
  r.push_back(RefAbs(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
  r.push_back(
      RefAbs(u"IdentLettreType", u"NumeroLettreType", TXiLettreType::ClasseStatique(), false));
  r.push_back(RefAbs(u"IdentSMSType", u"NumeroSMSType", TXiSMSType::ClasseStatique(), false));
  if (AMotif)
    r.push_back(
        RefAbs(u"IdentMotif", u"NumeroMotif", TXiMotifAbsenceEleve::ClasseStatique(), true));
}

class TNetAbsenceRepas : public TNetXiScoType<TypeAbsenceRepas, TypeNetAbsenceRepas> {
 public:
  TS_CLASSE(TNetAbsenceRepas, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesAbsenceRepas(r, true);
  }
};

class TNetAbsenceRepasAvant24
    : public TNetXiScoTypeAncien<TypeAbsenceRepas, TypeNetAbsenceRepasAvant24> {
 public:
  TS_CLASSE(TNetAbsenceRepasAvant24, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  // The layout below 24 has no motive, so none is declared; naming IdentMotif here would refer to
  // a field the record lacks.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesAbsenceRepas(r, false);
  }
  void ApresConversionDepuisNet(const TypeNetAbsenceRepasAvant24&, TypeAbsenceRepas& m,
                                IPtr<IErreur>&, int32_t) override {
    // Leaves the absence openly without motive until TConvertisseurAbsenceRepasAvant24 assigns one
    // after the read.
    m.NumeroMotif = 0;
  }
};

// "C_Cvt_AbsenceRepasAvant24": every meal absence takes the motive "not yet
// known" through the service.
class TConvertisseurAbsenceRepasAvant24 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurAbsenceRepasAvant24, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"C_Cvt_AbsenceRepasAvant24"; }

 protected:
  void Executer() override {
    TXiAbsenceRepas* LAbsences = FBaseXiSco->XiAbsenceRepas();
    IPtr<IServiceAbsenceRepas> LService = ServiceRecense<IServiceAbsenceRepas>(FBaseXiSco);
    // Leaves early when there is nothing to convert, before the motive is searched. A missing
    // service is not tested here but inside the loop.
    if (!LAbsences || LAbsences->NbArticles() == 0) return;
    // Searched once, since every meal absence receives the same motive.
    const uint32_t LMotif = NumeroMotifAbsenceNonEncoreConnu(FBaseXiSco);
    std::vector<uint32_t> LNumeros;
    for (int32_t i = 1; i <= LAbsences->NbArticles(); ++i)
      LNumeros.push_back(LAbsences->NumeroDeRang(i));
    for (uint32_t n : LNumeros)
      Proteger(Format(u"%s %d", {UString(LAbsences->ClassName()), n}), [&] {
        // Thrown inside the guarded call, so a missing service shows up as an error on each
        // absence. The pupil absences converter behaves differently: it returns silently.
        if (!LService) throw Exception(u"IServiceAbsenceRepas");
        LService->ModifierMotif(n, LMotif);
      });
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationAbsenceRepas() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"ABSENCEREPAS";
    r.ClasseTable = &TXiAbsenceRepas::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetAbsenceRepas>;
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetAbsenceRepasAvant24>}};
    r.Depuis = KDepuis20NebrixKiv;
    // The form below 24 leaves every motive at 0, so this converter has to be registered whenever
    // such a table is read.
    r.Convertisseurs = [](TNetBase& b, TDictionnaireConvertisseurs& c) {
      if (b.GetVersion() < TypeVersion{24} && b.GetNetTableParNom(u"ABSENCEREPAS") &&
          !c.ContainsKey(u"C_Cvt_AbsenceRepasAvant24"))
        if (auto* s = dynamic_cast<TBaseXiSco*>(b.GetBaseXi()))
          c.AjouterConvertisseur(u"C_Cvt_AbsenceRepasAvant24",
                                 IPtr<IInterface>(Nouveau<TConvertisseurAbsenceRepasAvant24>(s)));
    };
    return r;
  }();
  return d;
}

// --- The obsolete tables of files below 24: their records go to the
// converter of the older absences, which keeps them; none is created.

namespace {

// The model side of the two obsolete tables. The form template needs a model record, but these
// tables have no model table, so the identifier is all it holds.
struct TypeArticleObsolete {
  uint32_t Ident = 0;
};
TS_DECRIRE_RECORD(TypeArticleObsolete, (Ident))

TConvertisseurAbsenceFormatGEPAvant24* ConvertisseurGEP(TNetXi& AForme) {
  // Finds the converter that InscrireConvertisseurGEP placed in the dictionary. The caller gets a
  // plain pointer and does not own the object: the dictionary's reference keeps it alive once the
  // local one is released.
  TDictionnaireConvertisseurs* d = AForme.GetConvertisseurs();
  if (!d) return nullptr;
  IPtr<IInterface> c = d->Get(u"C_Cvt_AbsenceFormatGEPAvant24");
  return dynamic_cast<TConvertisseurAbsenceFormatGEPAvant24*>(c.get());
}

class TNetAbsenceFormatGEPAvant24
    : public TNetXiScoTypeAncien<TypeArticleObsolete, TypeNetAbsenceFormatGEP> {
 public:
  TS_CLASSE(TNetAbsenceFormatGEPAvant24, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

  // Replaces the generic field conversion entirely: the useful result is the absence handed to the
  // converter, while the model record receives only its identifier.
  void ConvertirDepuisNet(const TypeNetAbsenceFormatGEP& s, TypeArticleObsolete& m,
                          IPtr<IErreur>& e, int32_t AMode) override {
    // Mode 2 must leave before anything else, otherwise the same absence could be handed to the
    // converter by that call as well.
    if (AMode == 2) return;
    m.Ident = s.Ident;
    TBaseXiSco* b = BaseSco(*this);
    TypeAbsenceFormatGEPAvant24 a;
    a.Ident = s.Ident;
    // The pupil is a required reference. Without a school base the table passed is null.
    a.NumeroEleve =
        TraduireIdentEnNumero(b ? b->XiEleve() : nullptr, s.IdentEleve, true, nullptr, e);
    // An unknown genre is reported and the absence goes on with the default genre of its record;
    // it is not dropped.
    if (s.Genre > GAG_Retard)
      ErreurConversionLecture(e,
                              Format(RS_ValeurHorsLimitesFormeSco, {UString(u"Genre"), s.Genre}));
    else
      a.Genre = static_cast<TypeGenreAbsenceGEP>(s.Genre);
    // Lateness and absence have separate motive tables, so the genre must be settled before the
    // motive can be translated. The common base class lets one pointer stand for either table.
    TXiClientServeur_* LMotifs = nullptr;
    if (b)
      LMotifs = a.Genre == GAG_Retard ? static_cast<TXiClientServeur_*>(b->XiMotifRetard())
                                      : static_cast<TXiClientServeur_*>(b->XiMotifAbsenceEleve());
    // The motive is optional here, unlike the pupil.
    a.NumeroMotif = TraduireIdentEnNumero(LMotifs, s.IdentMotif, false, nullptr, e);
    a.DateHeureDebut = s.DateHeureDebut;
    a.DateHeureFin = s.DateHeureFin;
    a.DjAjustees = s.DjAjustees;
    a.NbRetards = static_cast<int32_t>(s.NbRetards);
    // The converter is the only place where these absences are kept; without it the record read
    // leaves no trace in the base.
    if (TConvertisseurAbsenceFormatGEPAvant24* c = ConvertisseurGEP(*this)) c->AjouterAbsence(a);
  }
};

class TNetSequenceAbsenceAvant24
    : public TNetXiScoTypeAncien<TypeArticleObsolete, TypeNetSequenceAbsence> {
 public:
  TS_CLASSE(TNetSequenceAbsenceAvant24, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

  // Works as for the older absences: the sequence goes to the converter, not to a table. The
  // stored OrigineCreation is not passed on.
  void ConvertirDepuisNet(const TypeNetSequenceAbsence& s, TypeArticleObsolete& m, IPtr<IErreur>& e,
                          int32_t AMode) override {
    if (AMode == 2) return;
    m.Ident = s.Ident;
    TypeSequenceAbsenceAvant24 q;
    q.Ident = s.Ident;
    q.CodeSequence = s.CodeSequence;
    q.HeureDebutSequence = s.HeureDebutSequence;
    q.HeureFinSequence = s.HeureFinSequence;
    q.ChaineHeureDebut = s.ChaineHeureDebut;
    q.ChaineHeureFin = s.ChaineHeureFin;
    // A genre beyond GSG_ApresMidi is reported and the sequence keeps its default genre, with its
    // code and hours still handed over.
    if (s.GenreSequence > GSG_ApresMidi)
      ErreurConversionLecture(
          e, Format(RS_ValeurHorsLimitesFormeSco, {UString(u"GenreSequence"), s.GenreSequence}));
    else
      q.GenreSequence = static_cast<TypeGenreSequenceGEP>(s.GenreSequence);
    if (TConvertisseurAbsenceFormatGEPAvant24* c = ConvertisseurGEP(*this)) c->AjouterSequence(q);
  }
};

const std::array<TypeVersion, 4> KDepuisObsoletes = KDepuis20NebrixKiv;

// The converter of the older absences, registered once by the first of the
// two tables declared for a file below 24.
void InscrireConvertisseurGEP(TNetBase& b, TDictionnaireConvertisseurs& c) {
  // Both obsolete tables use this function, so the key test makes the second call do nothing. The
  // absences and the sequences thus reach the same converter object.
  if (!(b.GetVersion() < TypeVersion{24}) || c.ContainsKey(u"C_Cvt_AbsenceFormatGEPAvant24"))
    return;
  if (auto* s = dynamic_cast<TBaseXiSco*>(b.GetBaseXi()))
    c.AjouterConvertisseur(u"C_Cvt_AbsenceFormatGEPAvant24",
                           IPtr<IInterface>(Nouveau<TConvertisseurAbsenceFormatGEPAvant24>(s)));
}

}  // namespace

const TDeclarationTableStockee& DeclarationAbsenceFormatGEP() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"ABSENCEFORMATGEP";
    // With neither a table class nor a current form, the declaration can only read: the table
    // exists for files below 24 and is not written any more.
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetAbsenceFormatGEPAvant24>}};
    r.Depuis = KDepuisObsoletes;
    r.Convertisseurs = &InscrireConvertisseurGEP;
    return r;
  }();
  return d;
}

// Declared like ABSENCEFORMATGEP and with the same registration function, so a file holding only
// one of the two tables still gets the converter.
const TDeclarationTableStockee& DeclarationSequenceAbsence() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"SEQUENCEABSENCE";
    r.FormesAnciennes = {{TypeVersion{24}, &ConstruireForme<TNetSequenceAbsenceAvant24>}};
    r.Depuis = KDepuisObsoletes;
    r.Convertisseurs = &InscrireConvertisseurGEP;
    return r;
  }();
  return d;
}

// --- ACTEMEDICAL, ANNEEPRECEDENTE: fields copied.

namespace {

struct TypeNetLibelle {
  uint32_t Ident = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetLibelle, (Ident, Libelle))

class TNetActeMedical : public TNetXiScoType<TypeActeMedical, TypeNetLibelle> {
 public:
  TS_CLASSE(TNetActeMedical, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

struct TypeNetAnneePrecedente {
  uint32_t Ident = 0;
  UString Libelle;
  TDateTime PremiereDate;
  TDateTime DerniereDate;
};
TS_DECRIRE_RECORD(TypeNetAnneePrecedente, (Ident, Libelle, PremiereDate, DerniereDate))

class TNetAnneePrecedente : public TNetXiScoType<TypeAnneePrecedente, TypeNetAnneePrecedente> {
 public:
  TS_CLASSE(TNetAnneePrecedente, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

}  // namespace

const TDeclarationTableStockee& DeclarationActeMedical() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"ACTEMEDICAL";
    r.ClasseTable = &TXiActeMedical::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetActeMedical>;
    // One version per product: the table exists from 20 in the first, 16 in the second, 10 in the
    // third and always in the last, where the empty version sets no limit.
    r.Depuis = {TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion{10, 0, 0, 0},
                TypeVersion()};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationAnneePrecedente() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"ANNEEPRECEDENTE";
    r.ClasseTable = &TXiAnneePrecedente::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetAnneePrecedente>;
    // The same starting version applies to all four products, unlike the other tables declared
    // here.
    const TypeVersion v{20, 0, 0, 0};
    r.Depuis = {v, v, v, v};
    return r;
  }();
  return d;
}

// --- ACTEURDOSSIER.

namespace {

struct TypeNetActeurDossier {
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeNetActeurDossier, (Ident, OrigineCreation, Nom))

class TNetActeurDossier : public TNetXiScoType<TypeActeurDossier, TypeNetActeurDossier> {
 public:
  TS_CLASSE(TNetActeurDossier, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The origin is stored as a plain number and becomes an enumeration value only after the range
  // test. An unknown origin is reported and the model's origin is left unassigned here, while the
  // name is kept.
  void ApresConversionDepuisNet(const TypeNetActeurDossier& s, TypeActeurDossier& m,
                                IPtr<IErreur>& e, int32_t) override {
    if (s.OrigineCreation > OCAD_Expl_UnAutreEleve)
      ErreurConversionLecture(e, Format(RS_ValeurHorsLimitesFormeSco,
                                        {UString(u"OrigineCreation"), s.OrigineCreation}));
    else
      m.OrigineCreation = static_cast<TypeOrigineCreationActeurDossier>(s.OrigineCreation);
  }
  // The way back needs no test, since each enumeration value fits the 32-bit stored field.
  void ApresConversionVersNet(const TypeActeurDossier& m, TypeNetActeurDossier& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    s.OrigineCreation = m.OrigineCreation;
  }
};

// The three predefined actors, only in a table that was empty.
class TGestionnaireArticlesInitiauxActeurDossier : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CompleterTableVide(int32_t ANbArticlesAvant) override {
    TXiActeurDossier* t = FBaseXiSco->XiActeurDossier();
    // The test uses the number of records before the completion began, so a table that already had
    // actors is left alone, even if some predefined ones were deleted.
    if (ANbArticlesAvant != 0 || !t) return;
    // The service is preferred for writing, but it may be absent; both actions below then fall
    // back to the table.
    IPtr<IServiceActeurDossier> s = ServiceRecense<IServiceActeurDossier>(FBaseXiSco);
    // Pointers to the resource strings are kept, not their text, so each label is loaded only when
    // its actor is handled.
    const std::pair<TypeOrigineCreationActeurDossier, const TChaineRessource*> LActeurs[] = {
        {OCAD_Expl_LEleve, &RS_ActeurLEleve},
        {OCAD_Expl_UnProfesseur, &RS_ActeurUnProfesseur},
        {OCAD_Expl_UnAutreEleve, &RS_ActeurUnAutreEleve}};
    for (const auto& LActeur : LActeurs) {
      const TypeOrigineCreationActeurDossier LOrigine = LActeur.first;
      // The actions below capture this description and the loop's origin by reference. That holds
      // because TrouverOuCreerArticleInitial is called within the same turn of the loop; they must
      // not be kept beyond it.
      TArticleInitial<TypeActeurDossier> a;
      a.Cle = LOrigine;
      // Gives a record's origin in the same form as Cle, so a predefined actor can be recognised
      // even if its label was changed.
      a.Origine = [](const TypeActeurDossier& r) {
        return static_cast<int64_t>(r.OrigineCreation);
      };
      a.Libelle = [](const TypeActeurDossier& r) -> const UString& { return r.Nom; };
      a.LibelleAttendu = Charger(*LActeur.second);
      // Brings an existing record n to the predefined origin and label, then saves it.
      a.Reprendre = [&](uint32_t n, TypeActeurDossier& r) {
        r.OrigineCreation = LOrigine;
        r.Nom = a.LibelleAttendu;
        if (s)
          s->Modifier(n, r);
        else
          t->Modifier(n, r);
      };
      // Returns the number of the new record: the table gives it directly, the service through its
      // second argument.
      a.Creer = [&](TypeActeurDossier& r) -> uint32_t {
        r.OrigineCreation = LOrigine;
        r.Nom = a.LibelleAttendu;
        if (!s) return t->CreerArticle(r);
        uint32_t n = 0;
        s->Creer(r, n);
        return n;
      };
      TrouverOuCreerArticleInitial<TypeActeurDossier>(t, a, false);
    }
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationActeurDossier() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"ACTEURDOSSIER";
    r.ClasseTable = &TXiActeurDossier::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetActeurDossier>;
    r.Depuis = {TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion(), TypeVersion()};
    // Called with the base to complete; the handler it builds adds the predefined actors to an
    // empty table.
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxActeurDossier>(b);
    };
    return r;
  }();
  return d;
}

// --- The declarations of the unit.

void AjouterDeclarationsAbsencesAvant24(TListeDeclarationsTables& AListe) {
  // The list receives addresses of objects that live as long as the program, so it does not own
  // them.
  AListe.push_back(&DeclarationAbsenceFormatGEP());
  AListe.push_back(&DeclarationSequenceAbsence());
}

// In alphabetical order of the stored names; the two obsolete tables (no
// current form) apart: AjouterDeclarationsAbsencesAvant24.
void AjouterDeclarationsAbsencesConvocations(TListeDeclarationsTables& AListe) {
  // The first six declarations are the current tables defined above. A new table goes in at its
  // alphabetical place, not at the end.
  for (const TDeclarationTableStockee* d :
       {&DeclarationAbsenceEleve(), &DeclarationAbsenceInternat(), &DeclarationAbsenceRepas(),
        &DeclarationActeMedical(), &DeclarationActeurDossier(), &DeclarationAnneePrecedente(),
        &DeclarationAvisOrientation(), &DeclarationBourse(), &DeclarationCommentaireOrientation(),
        &DeclarationCommunication(), &DeclarationCompagnieAssurance(),
        &DeclarationControleDemiPension(), &DeclarationConvocationVieScolaire(),
        &DeclarationConvocationVieScolaireEvenement(), &DeclarationDatesSession(),
        &DeclarationDatesStage(), &DeclarationDemiJourneeFermeeDEP()})
    AListe.push_back(d);
}

}  // namespace tessaron
