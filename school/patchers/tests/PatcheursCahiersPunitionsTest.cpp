// The school list's routines of text books, relations, absences and their
// motives, punishments, internships, letter templates and signatures' logos,
// run one by one on a small school base against services of the tests' own
// that journal each call and change the tables directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/systeme/Image.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/ServicesInscrits.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/grading/ServiceSco_CahierDeTexte.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_LettreType.h"
#include "school/interfaces/life/ServiceSco_MotifAbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_MotifRetard.h"
#include "school/interfaces/life/ServiceSco_NaturePunition.h"
#include "school/interfaces/life/ServiceSco_ProgrammationPunition.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_RelationEtablissementLV1.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationEtablissement.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/interfaces/life/ServiceSco_RelationStagePeriodeNotation.h"
#include "school/interfaces/life/ServiceSco_Signature.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "school/queries/core/RequetesPlaces.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace patcheurs_vie_scolaire2_essai {

// What the services were asked; the calls in Echecs raise. Resultat, when
// set, is what the array operations give back.
struct TJournal {
  // Holds the calls in the order they came, refused ones included, because Noter writes the text
  // before it raises. A comparison with the whole vector therefore checks order, arguments and the
  // absence of any other journalled call.
  std::vector<std::string> Appels;
  // Two kinds of text go in here. The full text of a journalled call makes Noter raise; a
  // service's name followed by a space and one number makes Tableau pass over that element without
  // raising. The match is exact, arguments included, so a text that differs by one character
  // refuses nothing.
  std::set<std::string> Echecs;
  // Tableau hands this back whatever it deleted, so a test that sets it chooses the counts the
  // routine reads. While null, a routine gets no result to read.
  IPtr<IResultat> Resultat;
  // The text is recorded first and the exception comes after, which lets a test see a call that
  // was made and refused. The service doubles call this before they touch a table, so a refused
  // call changes no row.
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echecs.contains(AAppel)) throw Exception(u"refusé");
  }
};

// Numbers are joined by commas without spaces and in the order given: 4 and 7 give "4,7", and an
// empty span gives an empty text. The order matters, since the expected journal lines are built
// with the same function.
std::string Liste(std::span<const uint32_t> ANumeros) {
  std::string s;
  for (uint32_t n : ANumeros) s += (s.empty() ? "" : ",") + std::to_string(n);
  return s;
}
// Also used for booleans and enumerations, which convert to their number: true is journalled as
// "1".
std::string T(uint32_t n) {
  return std::to_string(n);
}

// Common base of the service doubles. It keeps plain pointers to the fixture's base and journal
// and owns neither, so a double may be called only while the fixture is alive.
class TServiceEssaiVS2 : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceEssaiVS2, TObjetInterfacable)
  TServiceEssaiVS2(TBaseXiSco* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  // An array deletion: journalled, then each element deleted from ATable
  // unless "<ANom> <number>" is among the failures.
  template <class X>
  IPtr<IResultat> Tableau(const std::string& ANom, X* ATable, std::span<const uint32_t> ANumeros) {
    // Must stay ahead of the loop: when the whole call is among the failures it raises here,
    // before any element is deleted.
    Noter(ANom + ".SupprimerTableau " + Liste(ANumeros));
    // A null table leaves a call that is only journalled. The existence check lets a number given
    // twice, or already deleted, go by without a second deletion.
    if (ATable)
      for (uint32_t n : ANumeros)
        if (!J->Echecs.contains(ANom + " " + T(n)) && ATable->ArticleExiste(n))
          ATable->DoSupprimer(n);
    // Independent of what the loop did: an element passed over above shows in no count unless the
    // test has put it in Resultat itself.
    return J->Resultat;
  }
  void Noter(const std::string& AAppel) { J->Noter(AAppel); }
  TBaseXiSco* B;
  TJournal* J;
};

// The services whose one operation deletes an array of relations.
#define TS_SERVICE_TABLEAU_ESSAI(Nom, Table)                                                  \
  class TService##Nom##Essai : public TServiceEssaiVS2, public TNonApplicable_IService##Nom { \
   public:                                                                                    \
    TS_CLASSE(TService##Nom##Essai, TServiceEssaiVS2)                                         \
    TS_INTERFACES(IService##Nom)                                                              \
    using TServiceEssaiVS2::TServiceEssaiVS2;                                                 \
    IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,                             \
                                     const TypeOptionOperationTableau&) override {            \
      return Tableau(#Nom, B->Xi##Table(), l);                                                \
    }                                                                                         \
  };
// The macro turns the name into text, so the calls are journalled as
// "RelationEtablissementLV1.SupprimerTableau" followed by the numbers. The second argument picks
// the table accessor, here of the same name.
TS_SERVICE_TABLEAU_ESSAI(RelationEtablissementLV1, RelationEtablissementLV1)
#undef TS_SERVICE_TABLEAU_ESSAI
class TServiceRelationStagePeriodeNotationEssai
    : public TServiceEssaiVS2,
      public TNonApplicable_IServiceRelationStagePeriodeNotation {
 public:
  TS_CLASSE(TServiceRelationStagePeriodeNotationEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceRelationStagePeriodeNotation)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    return Tableau("RelationStagePeriodeNotation", B->XiRelationStagePeriodeNotation(), l);
  }
};
// Unlike its neighbours it answers a single deletion too, as an array of one, so both ways are
// journalled under the same "SupprimerTableau" text.
class TServiceRelationOrientationEtablissementEssai
    : public TServiceEssaiVS2,
      public TNonApplicable_IServiceRelationOrientationEtablissement {
 public:
  TS_CLASSE(TServiceRelationOrientationEtablissementEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceRelationOrientationEtablissement)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  // The journal can't tell this from an array deletion of one element, and the result is dropped,
  // since the operation returns nothing.
  void Supprimer(uint32_t n) override {
    Tableau("RelationOrientationEtablissement", B->XiRelationOrientationEtablissement(),
            std::vector<uint32_t>{n});
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    return Tableau("RelationOrientationEtablissement", B->XiRelationOrientationEtablissement(), l);
  }
};
class TServiceRelationMatiereEleveEssai : public TServiceEssaiVS2,
                                          public TNonApplicable_IServiceRelationMatiereEleve {
 public:
  TS_CLASSE(TServiceRelationMatiereEleveEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceRelationMatiereEleve)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    return Tableau("RelationMatiereEleve", B->XiRelationMatiereEleve(), l);
  }
};

class TServiceAbsenceRepasEssai : public TServiceEssaiVS2,
                                  public TNonApplicable_IServiceAbsenceRepas {
 public:
  TS_CLASSE(TServiceAbsenceRepasEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceAbsenceRepas)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  // Journalled only: the row keeps its old motive, so a test can't check this change in the table.
  void ModifierMotif(uint32_t n, uint32_t m) override {
    Noter("AbsenceRepas.ModifierMotif " + T(n) + " " + T(m));
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    return Tableau("AbsenceRepas", B->XiAbsenceRepas(), l);
  }
};

class TServiceNaturePunitionEssai : public TServiceEssaiVS2,
                                    public TNonApplicable_IServiceNaturePunition {
 public:
  TS_CLASSE(TServiceNaturePunitionEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceNaturePunition)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  // Gives back number 0 and writes no row; the call in the journal is the only trace of it.
  void Creer(const UString&, const TypeGenrePunition&, uint32_t& c) override {
    Noter("NaturePunition.Creer");
    c = 0;
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    return Tableau("NaturePunition", B->XiNaturePunition(), l);
  }
};

class TServiceCahierDeTexteEssai : public TServiceEssaiVS2,
                                   public TNonApplicable_IServiceCahierDeTexte {
 public:
  TS_CLASSE(TServiceCahierDeTexteEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceCahierDeTexte)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  // The two checks on the arguments fail the test without stopping it, so the deletion is still
  // journalled and done. They hold for each routine that deletes text books through this service:
  // go on after an error, and take the files along.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l, bool AFichiers,
                                   const TypeOptionOperationTableau& o) override {
    EXPECT_EQ(o, OOT_ContinuerSiErreur);
    EXPECT_TRUE(AFichiers);
    return Tableau("CahierDeTexte", B->XiCahierDeTexte(), l);
  }
};

// Derives from the interface itself and not from a TNonApplicable_ base, so each operation of the
// interface has to be defined here for the class to be instantiated.
class TServiceRelationSpecialiteOptionEssai : public TServiceEssaiVS2,
                                              public virtual IServiceRelationSpecialiteOption {
 public:
  TS_CLASSE(TServiceRelationSpecialiteOptionEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceRelationSpecialiteOption)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  // The created number is left as the caller had it.
  void Creer(uint32_t, uint32_t, uint32_t&) override { Noter("RelationSpecialiteOption.Creer"); }
  // The row stays in the table, so running the routine a second time would ask for the same
  // deletion again.
  void Supprimer(uint32_t n) override { Noter("RelationSpecialiteOption.Supprimer " + T(n)); }
};

class TServiceSuiviAbsenceRetardEssai : public TServiceEssaiVS2,
                                        public TNonApplicable_IServiceSuiviAbsenceRetard {
 public:
  TS_CLASSE(TServiceSuiviAbsenceRetardEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceSuiviAbsenceRetard)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  // As for the specialities, the call is noted and the row stays.
  void Supprimer(uint32_t n) override { Noter("SuiviAbsenceRetard.Supprimer " + T(n)); }
};

// Absences: the grid's count is 3 half-days, computed.
class TServiceAbsenceEleveEssai : public TServiceEssaiVS2,
                                  public TNonApplicable_IServiceAbsenceEleve,
                                  public virtual ICalculDJBulletinAbsenceEleve {
 public:
  // One object answers both interfaces, so the calculation and the change that follows it land in
  // the same journal and their order can be compared.
  TS_CLASSE(TServiceAbsenceEleveEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceAbsenceEleve, ICalculDJBulletinAbsenceEleve)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  // Not even journalled, so a call to it would go unseen by the comparisons of the journal.
  void ModifierPlaceFin(uint32_t, uint32_t) override {}
  // The text holds the absence, the half-days and the mode as a number, such as "12 3 1" for
  // absence 12. The row is left alone, so an absence keeps its half-days from one run to the next.
  void ModifierDJBulletin(uint32_t n, int32_t d, const TypeModeCalculDJBulletin& m) override {
    Noter("AbsenceEleve.ModifierDJBulletin " + T(n) + " " + std::to_string(d) + " " + T(m));
  }
  // A refusal raises before the two outputs are set. Otherwise the caller gets 3 and DJCalculee,
  // which the change then journals as "3 1".
  void CalculerSurGrille(uint32_t n, int32_t& d, TypeModeCalculDJBulletin& m) override {
    Noter("AbsenceEleve.CalculerSurGrille " + T(n));
    d = 3;
    m = DJCalculee;
  }
};

class TServiceProgrammationPunitionEssai : public TServiceEssaiVS2,
                                           public TNonApplicable_IServiceProgrammationPunition {
 public:
  TS_CLASSE(TServiceProgrammationPunitionEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceProgrammationPunition)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  // The row is really created, so that a second run of the routine finds the scheduling in place.
  // The model is copied because DoCreer takes a pointer it may write through. The journal carries
  // the punishment's number, not that of the new row.
  void CreerSurModele(const TypeProgrammationPunition& r, uint32_t& c) override {
    Noter("ProgrammationPunition.CreerSurModele " + T(r.NumeroPunition));
    TypeProgrammationPunition p = r;
    c = B->XiProgrammationPunition()->DoCreer(&p);
  }
  // With 1440 units to a day the duration is written in whole minutes, which keeps the expected
  // text free of rounding differences. The row keeps its duration.
  void ModifierDureeExecution(uint32_t n, const TypeDuree& d) override {
    Noter("ProgrammationPunition.ModifierDureeExecution " + T(n) + " " +
          std::to_string(TypeDuree::EnUnitesArrondies(d, 1440)) + "min");
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    return Tableau("ProgrammationPunition", B->XiProgrammationPunition(), l);
  }
  // The number of the place is left out of the text, so a test can see that a scheduling was moved
  // but not where.
  void ModifierLieu(uint32_t n, uint32_t) override {
    Noter("ProgrammationPunition.ModifierLieu " + T(n));
  }
};

class TServicePunitionEssai : public TServiceEssaiVS2, public TNonApplicable_IServicePunition {
 public:
  TS_CLASSE(TServicePunitionEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServicePunition)
  using TServiceEssaiVS2::TServiceEssaiVS2;
  void Modifier(uint32_t p, TypePunition&) override { Noter("Punition.Modifier " + T(p)); }
  // Reads the row, changes its kind alone and writes it back, so that a later step of the same
  // routine reads the new kind. When refused, the punishment stays on its old kind.
  void ModifierNature(uint32_t p, uint32_t n) override {
    Noter("Punition.ModifierNature " + T(p) + " " + T(n));
    TypePunition r = B->XiPunition()->Article(p);
    r.NumeroNaturePunition = n;
    B->XiPunition()->Modifier(p, r);
  }
  // Only the call is kept: the row's own flag doesn't change, so checks bear on the journal, where
  // false reads as "0".
  void ModifierRetenueMultiple(uint32_t p, bool v) override {
    Noter("Punition.ModifierRetenueMultiple " + T(p) + " " + T(v));
  }
  // This one and the array deletion below leave no journal entry and change no row, so a routine
  // that called them would not be caught by the journal.
  void CreerSurModele(TypePunition&, bool, uint32_t, uint32_t& n) override { n = 0; }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
};

// One object stands for the services of letter templates, both kinds of motives and signatures.
// The two using declarations bring in the inherited Creer overloads, which the ones declared in
// this class would otherwise hide.
class TServicesDiversEssai : public TServiceEssaiVS2,
                             public TNonApplicable_IServiceLettreTypeCP,
                             public TNonApplicable_IServiceLettreType,
                             public TNonApplicable_IServiceMotifAbsenceEleve,
                             public TNonApplicable_IServiceMotifRetard,
                             public TNonApplicable_IServiceSignatureCP,
                             public TNonApplicable_IServiceSignature {
 public:
  TS_CLASSE(TServicesDiversEssai, TServiceEssaiVS2)
  TS_INTERFACES(IServiceLettreType, IServiceMotifAbsenceEleve, IServiceMotifRetard,
                IServiceSignature)
  using TNonApplicable_IServiceMotifAbsenceEleve::Creer;
  using TNonApplicable_IServiceMotifRetard::Creer;
  using TServiceEssaiVS2::TServiceEssaiVS2;
  void Creer(const UString&, const TFluxSerialisable*&, const TypeOrigineCreationLettreType&,
             const UString&, const TypeCategorieMessage&, uint32_t, uint32_t, TDateTime,
             const TypeGenreIndividu&, const TypeGenreIndividu&, bool, const TypeProduitsMessage&,
             const TypeOptionsVisibiliteMessage&, uint32_t& c) override {
    Noter("LettreType.Creer");
    c = 0;
  }
  // The motives' services share these two.
  void ModifierLettreType(uint32_t n, uint32_t l) override {
    // One body overrides the operation of both motive interfaces, so the journal says "Motif" and
    // can't tell an absence motive from a lateness motive.
    Noter("Motif.ModifierLettreType " + T(n) + " " + T(l));
  }
  void ModifierSMSType(uint32_t n, uint32_t s) override {
    Noter("Motif.ModifierSMSType " + T(n) + " " + T(s));
  }
  void Creer(const UString&, std::span<const uint8_t>, uint32_t& c) override {
    Noter("Signature.Creer");
    c = 0;
  }
  // Returns no result, and the flag is not written to the row, so the same template would be
  // marked again at the next run.
  IPtr<IResultat> ModifierFichierPresent(uint32_t n, bool v) override {
    Noter("LettreType.ModifierFichierPresent " + T(n) + " " + T(v));
    return nullptr;
  }
  // The type of the record tells this overload from the lateness one below. The copy is there
  // because the table's Modifier is given a record it may change. The whole row is replaced, not
  // single fields.
  void ForcerModifier(uint32_t n, const TypeMotifAbsenceEleve& r) override {
    Noter("MotifAbsenceEleve.ForcerModifier " + T(n));
    TypeMotifAbsenceEleve m = r;
    B->XiMotifAbsenceEleve()->Modifier(n, m);
  }
  void ForcerModifier(uint32_t n, const TypeMotifRetard& r) override {
    Noter("MotifRetard.ForcerModifier " + T(n));
    TypeMotifRetard m = r;
    B->XiMotifRetard()->Modifier(n, m);
  }
  // Reads the row first so that the fields other than the logo survive the write. The test of the
  // logos depends on this write, as it decodes the picture from the table afterwards.
  void ModifierLogo(uint32_t n, std::span<const uint8_t> ALogo) override {
    Noter("Signature.ModifierLogo " + T(n));
    TypeSignatureCP r = B->XiSignature()->Article(n);
    r.Logo.assign(ALogo.begin(), ALogo.end());
    B->XiSignature()->Modifier(n, r);
  }
};

// Serves to file a service object under its identifier in the proxies' list. Invoquer has an empty
// body: the tests' calls are meant to reach the service given to SetService.
class TProxyVieScolaire2Essai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyVieScolaire2Essai, TProxyServiceInvocable)
  explicit TProxyVieScolaire2Essai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Goes down the tree depth first and puts each child in braces: a message "a" with children "b"
// and "c" gives "a{b}{c}". A nested result thus can't pass for a plain line in a comparison. The
// result given must not be null.
std::string ArbreDe(IResultat* AResultat) {
  std::string s = VersUtf8(AResultat->GetMessage());
  for (const auto& r : AResultat->GetResultats()) s += "{" + ArbreDe(r.get()) + "}";
  return s;
}

// A detailed picture (its JPEG form is large).
TImageRVB ImageVS2(int32_t ALargeur, int32_t AHauteur) {
  // Three bytes a pixel; the widening to size_t comes before the product, so the size is not
  // computed in 32-bit signed numbers. A picture of 1000 by 500 takes 1,500,000 bytes.
  TImageRVB r{ALargeur, AHauteur, std::vector<uint8_t>(size_t(ALargeur) * size_t(AHauteur) * 3)};
  // A constant seed gives the same picture at each run, and so a size that doesn't vary from one
  // run to the next.
  uint32_t g = 12345;
  for (uint8_t& o : r.Pixels) {
    // The unsigned product wraps by design. The top byte is the one kept, because the low bits of
    // such a generator repeat after short periods and would draw a regular pattern that compresses
    // well.
    g = g * 1103515245u + 12345u;
    o = uint8_t(g >> 24);
  }
  return r;
}

// Common ground of the tests: a test writes rows with Brut, runs one routine with Lancer, then
// compares the journal, the report's lines and sometimes the tables. The constructor files the
// doubles under their interfaces' identifiers before it builds the patchers.
class PatcheursVieScolaire2 : public ::testing::Test {
 public:
  PatcheursVieScolaire2() {
    auto Ajouter = [&](const TGUID& AGuid, const IPtr<IInterface>& AService) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyVieScolaire2Essai>(AGuid);
      p->SetService(AService);
      Proxies.AjouterProxy(p);
    };
// The double is passed as the very interface it is filed under, since several of its bases could
// lead to IInterface and the cast settles which one is taken.
#define TS_AJOUTER(Classe, Interface) \
  Ajouter(Interface::IID,             \
          IPtr<IInterface>(static_cast<Interface*>(Nouveau<Classe>(&*Base, &Journal).get())))
    TS_AJOUTER(TServiceRelationOrientationEtablissementEssai,
               IServiceRelationOrientationEtablissement);
    TS_AJOUTER(TServiceRelationMatiereEleveEssai, IServiceRelationMatiereEleve);
    TS_AJOUTER(TServiceRelationEtablissementLV1Essai, IServiceRelationEtablissementLV1);
    TS_AJOUTER(TServiceRelationStagePeriodeNotationEssai, IServiceRelationStagePeriodeNotation);
    TS_AJOUTER(TServiceAbsenceRepasEssai, IServiceAbsenceRepas);
    TS_AJOUTER(TServiceNaturePunitionEssai, IServiceNaturePunition);
    TS_AJOUTER(TServiceCahierDeTexteEssai, IServiceCahierDeTexte);
    TS_AJOUTER(TServiceRelationSpecialiteOptionEssai, IServiceRelationSpecialiteOption);
    TS_AJOUTER(TServiceSuiviAbsenceRetardEssai, IServiceSuiviAbsenceRetard);
    TS_AJOUTER(TServiceProgrammationPunitionEssai, IServiceProgrammationPunition);
    TS_AJOUTER(TServicePunitionEssai, IServicePunition);
#undef TS_AJOUTER
    // The same object is filed under two identifiers, both times through its IServiceAbsenceEleve
    // side. One test takes the calculator's entry away and keeps the other.
    auto a = Nouveau<TServiceAbsenceEleveEssai>(&*Base, &Journal);
    Ajouter(IServiceAbsenceEleve::IID,
            IPtr<IInterface>(static_cast<IServiceAbsenceEleve*>(a.get())));
    Ajouter(ICalculDJBulletinAbsenceEleve::IID,
            IPtr<IInterface>(static_cast<IServiceAbsenceEleve*>(a.get())));
    // One object again, under four identifiers and through its IServiceSignature side each time;
    // the interface wanted has to be reached from there.
    auto d = Nouveau<TServicesDiversEssai>(&*Base, &Journal);
    for (const TGUID& g : {IServiceLettreType::IID, IServiceMotifAbsenceEleve::IID,
                           IServiceMotifRetard::IID, IServiceSignature::IID})
      Ajouter(g, IPtr<IInterface>(static_cast<IServiceSignature*>(d.get())));
    // The base receives a plain pointer to the fixture's list, which the destructor withdraws.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Patcheurs =
        Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_MALVERO, TypeVersion{24, 0, 5, 20});
  }
  // Members are destroyed in reverse order, so Proxies goes before Base. Without this line the
  // base would hold a pointer to a destroyed list during its own destruction.
  ~PatcheursVieScolaire2() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
  }

  // A row written without the table's checks, with an Ident of its own.
  template <class X, class R>
  uint32_t Brut(X* AXi, R r) {
    // The counter serves all the tables, so two rows never share an Ident, even across types: the
    // first is 200001, the next 200002. The record is taken by value, so the caller's copy is
    // unchanged and can be reused for the next row.
    r.Ident = ++FIdent;
    // Returns the number the table gave the row, not the Ident. The journal and the links between
    // rows use this number.
    return AXi->DoCreer(&r);
  }
  uint32_t FIdent = 200000;

  // Runs one routine as the list runs it: counters at 0, report empty;
  // the journal starts empty.
  void Lancer(void (TCustomListePatcheursNetBaseNebrix::*ARoutine)()) {
    // Only the calls are cleared. Echecs and Resultat stay from one run to the next, so a test
    // with several runs must clear or change them itself.
    Journal.Appels.clear();
    Patcheurs->NbCorriges = 0;
    Patcheurs->NbNonCorriges = 0;
    // A null report stands for no line at all, and Lignes reads it that way.
    Patcheurs->Erreurs() = nullptr;
    ((*Patcheurs).*ARoutine)();
  }
  using L = TCustomListePatcheursNetBaseNebrix;

  // One text for each direct child of the report, with anything nested under it in braces. The
  // message of the report itself is not looked at.
  std::vector<std::string> Lignes() {
    std::vector<std::string> r;
    if (!Patcheurs->Erreurs()) return r;
    for (const auto& e : Patcheurs->Erreurs()->GetResultats()) r.push_back(ArbreDe(e.get()));
    return r;
  }
  // The exact wording of a summary line: a title "X" with 2 and 0 gives "X - (2 corrigées, 0 non
  // corrigées)". Accents and spaces count, as the texts are compared whole.
  static std::string Bilan(const std::string& ATitre, int c, int n) {
    return ATitre + " - (" + std::to_string(c) + " corrigées, " + std::to_string(n) +
           " non corrigées)";
  }

  // The origin defaults to a kind made by a user; only the exclusion test passes another one.
  uint32_t Nature(const char16_t* ALibelle, TypeGenrePunition AGenre, bool AProgrammable,
                  TypeOrigineCreationNaturePunition AOrigine = OCNP_Utilisateur) {
    TypeNaturePunition r;
    r.Libelle = ALibelle;
    r.GenrePunition = AGenre;
    r.Programmable = AProgrammable;
    r.OrigineCreation = AOrigine;
    return Brut(Base->XiNaturePunition(), r);
  }
  // A place or subject of 0 means none, which the exclusion test relies on.
  uint32_t Punition(uint32_t ANature, uint32_t APlace = 0, uint32_t AMatiere = 0) {
    TypePunition r;
    r.NumeroNaturePunition = ANature;
    r.PlaceDemandee = APlace;
    r.NumeroMatiere = AMatiere;
    return Brut(Base->XiPunition(), r);
  }
  uint32_t Programmation(uint32_t APunition) {
    TypeProgrammationPunition r;
    r.NumeroPunition = APunition;
    return Brut(Base->XiProgrammationPunition(), r);
  }

  // Declared first, hence built first and destroyed last: the services, the proxies' list and the
  // patchers all refer to it.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
  IPtr<TListePatcheursNetBaseNebrix> Patcheurs;
};

// --- Signatures' logos

TEST_F(PatcheursVieScolaire2, LogosTropGrandsReduitsDansLeCadre) {
  auto Signature = [&](std::vector<uint8_t> ALogo) {
    TypeSignatureCP r;
    r.Logo = std::move(ALogo);
    return Brut(Base->XiSignature(), r);
  };
  // Too large both ways, 1000 by 500 against a frame of 800 by 400. The proportions are the same,
  // so a scale of 0.8 would fill the frame exactly; the checks below ask only for the upper
  // bounds.
  const uint32_t LGrande = Signature(EncoderJPEG(ImageVS2(1000, 500), 90));
  const std::vector<uint8_t> LPetitLogo = EncoderJPEG(ImageVS2(60, 30), 90);
  const uint32_t LPetite = Signature(LPetitLogo);
  // A signature without a logo, which must cause neither a call nor a line.
  Signature({});
  // A logo that can't be read must be left as it is, and must not stop the routine or add a line
  // to its report.
  const std::vector<uint8_t> LIllisible = {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F'};
  const uint32_t LCassee = Signature(LIllisible);
  Lancer(&L::ReduireLogosSignatures);
  // One call for four signatures: the small, the empty and the unreadable logo are never sent to
  // the service.
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{"Signature.ModifierLogo " + T(LGrande)});
  EXPECT_TRUE(Lignes().empty());
  const std::vector<uint8_t>& LReduit = Base->XiSignature()->Article(LGrande).Logo;
  // The weight is bounded apart from the dimensions: 40960 bytes is 40 times 1024. A picture
  // inside the frame could still be too heavy.
  EXPECT_LE(LReduit.size(), 40960u);
  const TImageRVB LImage = DecoderJPEG(LReduit.data(), LReduit.size());
  EXPECT_LE(LImage.Largeur, 800);
  EXPECT_LE(LImage.Hauteur, 400);
  // Rules out an empty picture, which would meet the two upper bounds above.
  EXPECT_GT(LImage.Hauteur, 0);
  // Compared byte for byte, so even a new encoding of the same small picture would fail.
  EXPECT_EQ(Base->XiSignature()->Article(LPetite).Logo, LPetitLogo);
  EXPECT_EQ(Base->XiSignature()->Article(LCassee).Logo, LIllisible);
}

// --- Text books and relations with a missing side

TEST_F(PatcheursVieScolaire2, CahiersDeTexteSansCoursNiDetachement) {
  const char* KTitre = "cahiers de texte sans numero de cours ou numero de détachement";
  auto Cahier = [&](uint32_t ACours, uint32_t ADetachement) {
    TypeCahierDeTexte r;
    r.NumeroCours = ACours;
    r.NumeroDetachementCDT = ADetachement;
    return Brut(Base->XiCahierDeTexte(), r);
  };
  // These two rows have one side each, which is enough to keep them; only a text book lacking both
  // is deleted.
  Cahier(5, 0);
  Cahier(0, 7);
  Lancer(&L::SupprimerCahiersDeTexteSansCours);  // nothing to do
  EXPECT_TRUE(Journal.Appels.empty());
  EXPECT_TRUE(Lignes().empty());

  const uint32_t a = Cahier(0, 0), b = Cahier(0, 0);
  Lancer(&L::SupprimerCahiersDeTexteSansCours);
  // Both go in a single call, in the order of their creation, and the two complete rows are not in
  // it.
  EXPECT_EQ(Journal.Appels,
            std::vector<std::string>{"CahierDeTexte.SupprimerTableau " + T(a) + "," + T(b)});
  // The service gave no result back here, and the routine then counts each number it sent as
  // corrected.
  EXPECT_EQ(Lignes(), std::vector<std::string>{Bilan(KTitre, 2, 0)});

  // The counts of a result of the array operation win: one refused.
  Cahier(0, 0), Cahier(0, 0);
  // One success and one number in error must give the line "1 corrigées, 1 non corrigées",
  // although the double really deletes both rows. The number 1 names no row of interest: only the
  // counts are compared.
  auto r = Nouveau<TResultatOperationTableau>();
  r->IncrementerSucces();
  r->AjouterNumeroEnErreur(1);
  Journal.Resultat = IPtr<IResultat>(static_cast<IResultatOperationTableau*>(r.get()));
  Lancer(&L::SupprimerCahiersDeTexteSansCours);
  EXPECT_EQ(Lignes(), std::vector<std::string>{Bilan(KTitre, 1, 1)});
}

TEST_F(PatcheursVieScolaire2, RelationsSansUnCote) {
  TypeMatiere m;
  // A row that stands for "no subject". A relation that points to it must be treated as one whose
  // subject is 0.
  const uint32_t LMatiereVide = Brut(Base->XiMatiere(), m);
  Base->XiMatiere()->SetNumeroMatiereVide(LMatiereVide);
  // One case for each cleaning routine, since the three share one behaviour: the title of the
  // summary line, the service's name in the journal, the routine, and a function that fills the
  // table.
  struct TCas {
    const char* Titre;
    const char* Service;
    void (TCustomListePatcheursNetBaseNebrix::*Routine)();
    std::function<std::vector<uint32_t>(PatcheursVieScolaire2&)>
        Remplir;  // gives the ones to delete
  };
  const TCas LCas[] = {
      {"NettoyerLesRelationsOrientationEtablissement", "RelationOrientationEtablissement",
       &L::NettoyerLesRelationsOrientationEtablissement,
       [](PatcheursVieScolaire2& f) {
         auto R = [&](uint32_t o, uint32_t e) {
           TypeRelationOrientationEtablissement r;
           r.NumeroOrientation = o;
           r.NumeroEtablissement = e;
           return f.Brut(f.Base->XiRelationOrientationEtablissement(), r);
         };
         // A complete relation, left out of the returned list; its deletion would show as an extra
         // number in the journal.
         R(1, 2);
         // The elements of a braced list are evaluated from left to right, so the rows are created
         // in the order in which the numbers are returned and then expected in the call.
         return std::vector<uint32_t>{R(1, 0), R(0, 0)};
       }},
      {"NettoyerLesRelationsMatiereEleve", "RelationMatiereEleve",
       &L::NettoyerLesRelationsMatiereEleve,
       [LMatiereVide](PatcheursVieScolaire2& f) {
         uint32_t LOrdre = 0;  // one subject per rank of a pupil
         auto R = [&](uint32_t m, uint32_t e) {
           TypeRelationMatiereEleve r;
           r.NumeroMatiere = m;
           r.NumeroEleve = e;
           r.Ordre = ++LOrdre;
           return f.Brut(f.Base->XiRelationMatiereEleve(), r);
         };
         // The number just after the empty subject's serves as a real one. No such subject is
         // created, so the routine may judge only by 0 and by the empty subject, not by the
         // existence of the row.
         R(LMatiereVide + 1, 3);
         // The three ways to lack a side: subject 0, the empty subject, and pupil 0.
         return std::vector<uint32_t>{R(0, 3), R(LMatiereVide, 3), R(LMatiereVide + 1, 0)};
       }},
      {"NettoyerLesRelationsEtablissementLV1", "RelationEtablissementLV1",
       &L::NettoyerLesRelationsEtablissementLV1,
       [](PatcheursVieScolaire2& f) {
         auto R = [&](uint32_t e, uint32_t l) {
           TypeRelationEtablissementLV1 r;
           r.NumeroEtablissement = e;
           r.NumeroLV1 = l;
           return f.Brut(f.Base->XiRelationEtablissementLV1(), r);
         };
         R(4, 5);
         return std::vector<uint32_t>{R(0, 5), R(4, 0)};
       }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Titre);
    // Nothing to delete must mean no call, not a call with an empty list.
    Lancer(c.Routine);  // an empty table: no call, no line
    EXPECT_TRUE(Journal.Appels.empty());
    EXPECT_TRUE(Lignes().empty());
    const std::vector<uint32_t> LAttendues = c.Remplir(*this);
    Lancer(c.Routine);
    EXPECT_EQ(Journal.Appels, std::vector<std::string>{std::string(c.Service) +
                                                       ".SupprimerTableau " + Liste(LAttendues)});
    // Resultat is null in this test, so the whole list counts as corrected: two for orientations
    // and first languages, three for subjects.
    EXPECT_EQ(Lignes(), std::vector<std::string>{Bilan(c.Titre, int(LAttendues.size()), 0)});
  }
}

TEST_F(PatcheursVieScolaire2, SuppressionsUneAUneComptees) {
  TypeRelationSpecialiteOption s;
  s.NumeroSpecialite = 1;
  s.NumeroOption = 2;
  Brut(Base->XiRelationSpecialiteOption(), s);
  // The record is reused for the next row, now with a speciality and no option; the row after it
  // has the reverse.
  s.NumeroOption = 0;
  const uint32_t s1 = Brut(Base->XiRelationSpecialiteOption(), s);
  s.NumeroSpecialite = 0;
  s.NumeroOption = 2;
  const uint32_t s2 = Brut(Base->XiRelationSpecialiteOption(), s);
  // These routines delete one by one, so a refusal concerns a single row: the first deletion still
  // counts as corrected and the second as not corrected.
  Journal.Echecs.insert("RelationSpecialiteOption.Supprimer " + T(s2));
  Lancer(&L::SupprimerRelationsSpecialiteOptionIncoherentes);
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"RelationSpecialiteOption.Supprimer " + T(s1),
                                      "RelationSpecialiteOption.Supprimer " + T(s2)}));
  EXPECT_EQ(Lignes(),
            std::vector<std::string>{Bilan("RelationsSpecialiteOption incohérente", 1, 1)});

  // The failure set above is still in Echecs, but its text names another service and refuses
  // nothing here.
  TypeSuiviAbsenceRetard v;
  v.NumeroElement = 9;
  Brut(Base->XiSuiviAbsenceRetard(), v);
  v.NumeroElement = 0;
  const uint32_t v1 = Brut(Base->XiSuiviAbsenceRetard(), v);
  Lancer(&L::SupprimerSuivisAbsencesRetardIncoherents);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{"SuiviAbsenceRetard.Supprimer " + T(v1)});
  EXPECT_EQ(Lignes(), std::vector<std::string>{Bilan("SuivisAbsencesRetard incohérentes", 1, 0)});
}

// --- Absences and their motives

TEST_F(PatcheursVieScolaire2, DemiJourneesDesAbsencesAMotifDeDispense) {
  // Labels and a pupil's first places are unique.
  TypeMotifAbsenceEleve m;
  m.Libelle = u"Dispense";
  m.Dispense = true;
  const uint32_t LDispense = Brut(Base->XiMotifAbsenceEleve(), m);
  m.Libelle = u"Autre";
  m.Dispense = false;
  const uint32_t LAutre = Brut(Base->XiMotifAbsenceEleve(), m);
  // Moves on by one for each absence, so that no two share a first place.
  uint32_t LPlace = 0;
  auto Absence = [&](uint32_t AMotif, int32_t ADemiJournees) {
    TypeAbsenceEleve a;
    a.PlaceDebut = ++LPlace;
    a.NumeroMotif = AMotif;
    a.DemiJourneesBulletin = ADemiJournees;
    return Brut(Base->XiAbsenceEleve(), a);
  };
  // The one case to work on, along with b below: an exempting motive and a count that isn't 0.
  const uint32_t a = Absence(LDispense, 2);
  // Already at 0, so it is passed over before any calculation; the next two have a motive that
  // exempts nothing, and no motive at all.
  Absence(LDispense, 0);
  Absence(LAutre, 2);
  Absence(0, 2);
  Absence(LAutre + 50, 2);  // a motive that no longer exists
  const uint32_t b = Absence(LDispense, 1);
  // The refused text must foresee the values: 3 is the double's count on the grid and 1 is the
  // number of the mode DJCalculee.
  Journal.Echecs.insert("AbsenceEleve.ModifierDJBulletin " + T(b) + " 3 1");
  Lancer(&L::ReinitialiserDJBulletinsMotifDispense);
  // Each absence is calculated and changed before the next is taken. For b the calculation is done
  // and the change refused, which gives one corrected and one not corrected.
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"AbsenceEleve.CalculerSurGrille " + T(a),
                                      "AbsenceEleve.ModifierDJBulletin " + T(a) + " 3 1",
                                      "AbsenceEleve.CalculerSurGrille " + T(b),
                                      "AbsenceEleve.ModifierDJBulletin " + T(b) + " 3 1"}));
  EXPECT_EQ(Lignes(), std::vector<std::string>{
                          Bilan("Réinitialisations de DJBulletinsAbsencesMotifDispense", 1, 1)});
}

// The base's own calculator: an exempting motive counts no half-day, in
// either mode.
TEST_F(PatcheursVieScolaire2, LeCalculDeLaBaseRemetAZeroLesAbsencesAMotifDeDispense) {
  // Takes the double out of the calculator's place so that the base's own can be used. The double
  // of IServiceAbsenceEleve stays filed and still journals the change.
  Proxies.SetProxy(ICalculDJBulletinAbsenceEleve::IID, nullptr);
  const auto LServices = ServicesInscrits();
  // Looked up by its registered name; the assertion below stops the test if it is absent, before
  // the iterator is dereferenced.
  const auto LCalcul = std::find_if(
      LServices.begin(), LServices.end(),
      [](const TServiceInscrit* s) { return s->Nom == u"TCalculDJBulletinAbsenceEleve"; });
  ASSERT_NE(LCalcul, LServices.end());
  (*LCalcul)->Fabrique(&Proxies, nullptr, &*Base);
  TypeMotifAbsenceEleve m;
  m.Libelle = u"Dispense";
  m.Dispense = true;
  TypeAbsenceEleve a;
  a.PlaceDebut = 1;
  a.PlaceFin = 3;
  a.NumeroMotif = Brut(Base->XiMotifAbsenceEleve(), m);
  // Must differ from 0, otherwise the routine passes the absence over and nothing is journalled.
  a.DemiJourneesBulletin = 2;
  const uint32_t n = Brut(Base->XiAbsenceEleve(), a);
  // Each pair holds the raw-count setting and the mode expected at the end of the journalled text:
  // true goes with "0", false with "1". The double doesn't write the row, which still holds 2
  // half-days at the second turn.
  for (const auto& [LBrut, LMode] : {std::pair{true, "0"}, std::pair{false, "1"}}) {
    SCOPED_TRACE(LBrut);
    Base->ParametresAbsenceEleve()->SetDemiJourneeBruteBulletin(LBrut);
    Lancer(&L::ReinitialiserDJBulletinsMotifDispense);
    // No "CalculerSurGrille" entry is expected: the double's calculator is no longer the one
    // asked.
    EXPECT_EQ(Journal.Appels,
              std::vector<std::string>{"AbsenceEleve.ModifierDJBulletin " + T(n) + " 0 " + LMode});
  }
}

TEST_F(PatcheursVieScolaire2, AbsencesRepasHorsJoursTravailles) {
  const TRequetesPlaces* LPlaces = Base->RequetesPlaces();
  const double LPremiere = Base->ParametresAnnee()->GetPremiereDate().Valeur;
  // A value of 0 means not found yet, both for the loop and for the assertions after it.
  double LTravaille = 0, LChome = 0;
  // The conditional expression picks the variable that receives the day. With days 0 to 4 worked
  // and day 5 off, the loop ends with 4 in LTravaille and 5 in LChome. Two weeks bound the search.
  for (double d = LPremiere; d < LPremiere + 14 && (LTravaille == 0 || LChome == 0); d += 1)
    (LPlaces->EstJourTravaille(true, TDateTime(d)) ? LTravaille : LChome) = d;
  ASSERT_NE(LTravaille, 0);
  ASSERT_NE(LChome, 0);
  auto Repas = [&](double ADate) {
    TypeAbsenceRepas r;
    r.DateRepas = TDateTime(ADate);
    return Brut(Base->XiAbsenceRepas(), r);
  };
  // A meal on a worked day stays, and it is absent from the list expected later.
  Repas(LTravaille);
  Lancer(&L::SupprimerAbsencesRepasHorsJoursTravailles);
  EXPECT_TRUE(Journal.Appels.empty());
  // Thirty days before the year's first date, so outside the school year whatever the day of the
  // week.
  const uint32_t LAvant = Repas(LPremiere - 30);
  const uint32_t LDimanche = Repas(LChome);
  // Dates a file may hold, that no day computation takes.
  const uint32_t LPasUnNombre = Repas(std::nan("")), LLointaine = Repas(1e300);
  // All four go in one call, in order of creation. The date that is not a number needs care: it
  // compares false with any bound, so a test for "too early or too late" would miss it.
  const std::string LAppel = "AbsenceRepas.SupprimerTableau " + T(LAvant) + "," + T(LDimanche) +
                             "," + T(LPasUnNombre) + "," + T(LLointaine);
  // The whole call is refused, so no row is deleted; the routine must neither let the exception
  // out nor write a line.
  Journal.Echecs.insert(LAppel);
  Lancer(&L::SupprimerAbsencesRepasHorsJoursTravailles);  // silent, even refused
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{LAppel});
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(PatcheursVieScolaire2, MotifsNonEncoreConnusRemisAuxValeursStandard) {
  TypeMotifAbsenceEleve a;
  a.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
  a.HorsEtablissement = true;  // the standard values: only this one set
  const uint32_t LAbsence = Brut(Base->XiMotifAbsenceEleve(), a);
  TypeMotifRetard r;
  r.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  // For lateness the standard values are those of a fresh record, as the first case below shows by
  // expecting no line.
  const uint32_t LRetard = Brut(Base->XiMotifRetard(), r);
  const std::string KDebut = "Reinitialisation \"Motif Non Encore Connu\" : ";
  // The two flags say which motive is moved off its standard values before the run. EchecAbsence
  // has the absence motive's change refused.
  struct TCas {
    const char* Nom;
    bool Absence, Retard, EchecAbsence;
    std::vector<std::string> Lignes;
  };
  // The report is a single line naming the motives that were reset. In the last case the refused
  // one is neither named nor counted as not corrected: the line reads 1 and 0.
  const TCas LCas[] = {
      {"aux valeurs standard", false, false, false, {}},
      {"les deux", true, true, false, {Bilan(KDebut + "TMotifAbsenceEleve + TMotifRetard", 2, 0)}},
      {"absence seule", true, false, false, {Bilan(KDebut + "TMotifAbsenceEleve", 1, 0)}},
      {"retard seul", false, true, false, {Bilan(KDebut + "TMotifRetard", 1, 0)}},
      {"absence refusee", true, true, true, {Bilan(KDebut + "TMotifRetard", 1, 0)}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Lancer keeps the failures, so they are cleared at each turn to stop one case from weighing
    // on another.
    Journal.Echecs.clear();
    if (c.EchecAbsence) Journal.Echecs.insert("MotifAbsenceEleve.ForcerModifier " + T(LAbsence));
    // The two rows serve all the cases. Both fields are written at each turn, false as well as
    // true, so a case doesn't depend on how the one before it ended.
    TypeMotifAbsenceEleve ma = Base->XiMotifAbsenceEleve()->Article(LAbsence);
    ma.Dispense = c.Absence;
    Base->XiMotifAbsenceEleve()->Modifier(LAbsence, ma);
    TypeMotifRetard mr = Base->XiMotifRetard()->Article(LRetard);
    mr.ADispositionParents = c.Retard;
    Base->XiMotifRetard()->Modifier(LRetard, mr);
    Lancer(&L::ReinitialiserMotifsNonEncoreConnus);
    EXPECT_EQ(Lignes(), c.Lignes);
    // Still true only where the change was refused; in the other cases it was false already or has
    // been put back.
    EXPECT_EQ(Base->XiMotifAbsenceEleve()->Article(LAbsence).Dispense, c.EchecAbsence);
    // Shows that the reset writes the standard values and doesn't just clear the fields: for this
    // motive the standard value is true.
    EXPECT_TRUE(Base->XiMotifAbsenceEleve()->Article(LAbsence).HorsEtablissement);
    EXPECT_FALSE(Base->XiMotifRetard()->Article(LRetard).ADispositionParents);
  }
}

// --- Punishments

TEST_F(PatcheursVieScolaire2, ProgrammationsManquantesEtRetenuesMultiples) {
  const uint32_t LProgrammable = Nature(u"Retenue", GP_Retenues, true);
  const uint32_t LNon = Nature(u"Devoir", GP_Devoir, false);
  // The only punishment to act on: its kind can be scheduled and it has no scheduling. The next
  // one has its scheduling, and the third is of a kind that takes none.
  const uint32_t LSans = Punition(LProgrammable);
  Programmation(Punition(LProgrammable));
  Punition(LNon);
  Lancer(&L::CreerProgrammationsPunitionsManquantes);
  EXPECT_EQ(Journal.Appels,
            std::vector<std::string>{"ProgrammationPunition.CreerSurModele " + T(LSans)});
  EXPECT_EQ(Lignes(),
            std::vector<std::string>{Bilan("ExistenceProgrammationDePunition incohérentes", 1, 0)});
  // Relies on the double having really created the row during the first run.
  Lancer(&L::CreerProgrammationsPunitionsManquantes);  // now every one has its scheduling
  EXPECT_TRUE(Journal.Appels.empty());

  // A single detention scheduled three times keeps its first scheduling,
  // of its own duration; a multiple one keeps all of them.
  TypePunition p;
  p.NumeroNaturePunition = LProgrammable;
  p.DureePunition = 90;
  const uint32_t LSimple = Brut(Base->XiPunition(), p);
  const uint32_t s1 = Programmation(LSimple), s2 = Programmation(LSimple),
                 s3 = Programmation(LSimple);
  // The same record with the flag set: the two detentions differ by this alone, so the flag is
  // what spares the second one's schedulings.
  p.RetenueMultiple = true;
  const uint32_t LMultiple = Brut(Base->XiPunition(), p);
  Programmation(LMultiple);
  Programmation(LMultiple);
  // Only the first of the three calls is refused. The deletion and the change of flag must still
  // follow, as the journal checks.
  Journal.Echecs.insert("ProgrammationPunition.ModifierDureeExecution " + T(s1) + " 90min");
  Lancer(&L::CorrigerRetenuesMultiples);  // a refusal is silent
  // The 90 minutes come from the punishment and go to the scheduling that is kept, s1. The
  // punishments made earlier in the test have one scheduling or none and cause no call.
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{
                                "ProgrammationPunition.ModifierDureeExecution " + T(s1) + " 90min",
                                "ProgrammationPunition.SupprimerTableau " + T(s2) + "," + T(s3),
                                "Punition.ModifierRetenueMultiple " + T(LSimple) + " 0"}));
  EXPECT_TRUE(Lignes().empty());
  // Seen in the table itself, because the double's array deletion removes the rows.
  EXPECT_FALSE(Base->XiProgrammationPunition()->ArticleExiste(s2));
  EXPECT_TRUE(Base->XiProgrammationPunition()->ArticleExiste(s1));
}

TEST_F(PatcheursVieScolaire2, PunitionsDeGenreExclusion) {
  // The predefined exclusion, relabelled by a user: kept all the same.
  const uint32_t LPredefinie =
      Nature(u"Exclusion du cours", GP_ExclusionCours, false, OCNP_Pre_ExclusionCours);
  // Two kinds of the same genre made by users, to be merged into the predefined one and then
  // deleted.
  const uint32_t LExclu = Nature(u"Exclu", GP_ExclusionCours, false);
  const uint32_t LExclu2 = Nature(u"Exclu 2", GP_ExclusionCours, false);
  // Same genre and origin as the two before it but another label; it is expected to stay, as the
  // last check confirms.
  const uint32_t LBonLibelle = Nature(u"Exclusion de cours", GP_ExclusionCours, false);
  const uint32_t LRetenue = Nature(u"Retenue", GP_Retenues, true);
  // A place or a subject is enough for a punishment to be moved: this one has place 12 only, the
  // next has subject 4 only.
  const uint32_t p1 = Punition(LExclu, 12);
  const uint32_t p2 = Punition(LExclu2, 0, 4);
  Punition(LExclu);  // neither place nor subject: left on its kind
  // Already on the predefined kind, so its nature isn't changed, but the scheduling it gets below
  // has to go.
  const uint32_t p4 = Punition(LPredefinie, 3);
  const uint32_t p5 = Punition(LRetenue, 3);
  const uint32_t g1 = Programmation(p1), g4 = Programmation(p4);
  // A detention may be scheduled, so this row must not appear among the deletions.
  Programmation(p5);
  Journal.Echecs.insert("Punition.ModifierNature " + T(p2) + " " + T(LPredefinie));
  Lancer(&L::CorrigerPunitionsDeGenreExclusion);
  // The order matters: punishments are moved first, then the emptied kinds are deleted, then the
  // schedulings of punishments that can't have any. The refused move of p2 stops none of it. The
  // schedulings g1 and g4 take the corrected count from 2 to 4, while the one refusal is carried
  // over.
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{
                                "Punition.ModifierNature " + T(p1) + " " + T(LPredefinie),
                                "Punition.ModifierNature " + T(p2) + " " + T(LPredefinie),
                                "NaturePunition.SupprimerTableau " + T(LExclu) + "," + T(LExclu2),
                                "ProgrammationPunition.SupprimerTableau " + T(g1) + "," + T(g4)}));
  // The second summary goes on from the first's counts.
  EXPECT_EQ(Lignes(), (std::vector<std::string>{
                          Bilan("PunitionsDeGenreExclusion incohérentes", 2, 1),
                          Bilan("PunitionsNonProgrammables avec programmation", 4, 1)}));
  // The predefined kind survives although its label isn't the usual one, so it is known by its
  // origin and not by its text.
  EXPECT_TRUE(Base->XiNaturePunition()->ArticleExiste(LPredefinie));
  EXPECT_TRUE(Base->XiNaturePunition()->ArticleExiste(LBonLibelle));
}

// --- Internships and letter templates

TEST_F(PatcheursVieScolaire2, PeriodesDesStagesHistoriques) {
  // A session of 0 with a historical session set makes a stage purely historical. Having both, as
  // LLesDeux does, still counts as current.
  auto Stage = [&](uint32_t ASession, uint32_t AHistorique) {
    TypeStage r;
    r.NumeroSessionDeStage = ASession;
    r.NumeroSessionStageHistorique = AHistorique;
    return Brut(Base->XiStage(), r);
  };
  auto Periode = [&](uint32_t AStage, uint32_t APeriode = 1) {
    TypeRelationStagePeriodeNotation r;
    r.NumeroStage = AStage;
    r.NumeroPeriodeNotation = APeriode;
    return Brut(Base->XiRelationStagePeriodeNotation(), r);
  };
  const uint32_t LCourant = Stage(1, 0), LLesDeux = Stage(1, 2), LHistorique = Stage(0, 2),
                 LAutre = Stage(0, 3);
  Stage(0, 4);  // historical, without periods
  // The rows are mixed on purpose: a1 of another stage is created between h1 and h2. The expected
  // calls are grouped by stage, not in the order of the table.
  const uint32_t h1 = Periode(LHistorique);
  Periode(LCourant);
  Periode(LLesDeux);
  const uint32_t a1 = Periode(LAutre);
  // A stage is in a period once.
  const uint32_t h2 = Periode(LHistorique, 2);
  // The first stage's deletion is refused; the second stage's must still be asked for.
  Journal.Echecs.insert("RelationStagePeriodeNotation.SupprimerTableau " + T(h1) + "," + T(h2));
  Lancer(&L::SupprimerPeriodesStagesHistoriques);
  // Two calls for five stages: the current one, the one with both sessions and the historical one
  // without periods cause none, not even with an empty list.
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{
                "RelationStagePeriodeNotation.SupprimerTableau " + T(h1) + "," + T(h2),
                "RelationStagePeriodeNotation.SupprimerTableau " + T(a1)}));
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(PatcheursVieScolaire2, FichiersDesLettresTypesMarquesPresents) {
  TypeLettreType r;
  r.FichierPresent = true;
  Brut(Base->XiLettreType(), r);
  r.FichierPresent = false;
  const uint32_t LAbsent = Brut(Base->XiLettreType(), r);
  Lancer(&L::MarquerFichiersLettresTypesPresents);
  // Only the template whose flag is false is sent, with "1" for true; the one already marked is
  // left out.
  EXPECT_EQ(Journal.Appels,
            std::vector<std::string>{"LettreType.ModifierFichierPresent " + T(LAbsent) + " 1"});
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(PatcheursVieScolaire2, SansServiceLesRoutinesComptantesLeDisent) {
  // With the list withdrawn no service can be found. The destructor withdraws it once more, which
  // changes nothing.
  TSetupBaseXi::SetListeProxies(&*Base, nullptr);
  // A relation with neither side set, hence one to delete: the routine has work to do and no
  // service to do it with.
  TypeRelationEtablissementLV1 r;
  Brut(Base->XiRelationEtablissementLV1(), r);
  TypeLettreType l;
  Brut(Base->XiLettreType(), l);
  Lancer(&L::NettoyerLesRelationsEtablissementLV1);
  // The relation that couldn't be deleted is counted as not corrected, so the missing service
  // shows in the report.
  EXPECT_EQ(Lignes(),
            std::vector<std::string>{Bilan("NettoyerLesRelationsEtablissementLV1", 0, 1)});
  // This routine writes no summary, so without its service it ends quietly.
  Lancer(&L::MarquerFichiersLettresTypesPresents);
  EXPECT_TRUE(Lignes().empty());
}

}  // namespace patcheurs_vie_scolaire2_essai
}  // namespace tessaron
