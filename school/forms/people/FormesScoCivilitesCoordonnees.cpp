// Stored forms of the civilities (with their initial records) and the contact
// details (encrypted from 23.0.0).
#include "school/forms/people/FormesScoCivilitesCoordonnees.h"

#include <array>
#include <cstdint>

#include "database/BaseXi.h"
#include "database/BaseXiUTI.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/settings/FormesScoAbsencesAuthentificationOutils.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {

// The four civility texts are both the search key and the name of a new record: the creator below
// looks for a civility of exactly this text before it makes one.
TS_RESOURCESTRING(RS_CiviliteMonsieur, u"M.");
TS_RESOURCESTRING(RS_CiviliteMademoiselle, u"Mlle");
TS_RESOURCESTRING(RS_CiviliteMadame, u"Mme");
TS_RESOURCESTRING(RS_CiviliteMonsieurMadame, u"M. et Mme");
// Takes the field's name, then the refused value, in that order.
TS_RESOURCESTRING(RS_ValeurHorsLimitesFormeSco3, u"%s : valeur hors limites (%d)");

namespace {

const std::array<TypeVersion, 4> KDepuis20Nebrix = {KV20, TypeVersion(), TypeVersion(),
                                                    TypeVersion()};

// --- CIVILITE.

struct TypeNetCivilite {
  // The origin is stored as a plain 32-bit number, not as the enumeration, so that a value outside
  // the enumeration can be read and refused before any cast.
  uint32_t Ident = 0;
  uint32_t OrigineCreation = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeNetCivilite, (Ident, OrigineCreation, Nom))

class TNetCivilite : public TNetXiScoType<TypeCivilite, TypeNetCivilite> {
 public:
  TS_CLASSE(TNetCivilite, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // No reference to translate; the origin is checked on the record alone.
  bool ConversionLectureIsolee() const override { return true; }
  // No reference; the hook below copies one field of the article's record.
  bool ConversionEcritureParTranches() const override { return true; }

 protected:
  // The hook below writes the origin only, which no copy fills.
  bool EcritureDepuisArticle() const override { return true; }
  // Runs after the generic copy and fills the one field that needs a check. On a refused value the
  // error goes to e and the origin in memory keeps what it had.
  void ApresConversionDepuisNet(const TypeNetCivilite& s, TypeCivilite& m, IPtr<IErreur>& e,
                                int32_t) override {
    // The stored value is unsigned, so the upper bound is the only test needed.
    // OCC_Pre_MonsieurMadame itself passes and the value just above it is refused; an enumerator
    // added after it would be refused too until this bound moves.
    if (s.OrigineCreation > OCC_Pre_MonsieurMadame)
      ErreurConversionLecture(e, Format(RS_ValeurHorsLimitesFormeSco3,
                                        {UString(u"OrigineCreation"), s.OrigineCreation}));
    else
      m.OrigineCreation = static_cast<TypeOrigineCreationCivilite>(s.OrigineCreation);
  }
  void ApresConversionVersNet(const TypeCivilite& m, TypeNetCivilite& s, IPtr<IErreur>&, uint32_t,
                              int32_t) override {
    // No check on the way out: the enumeration widens to the 32-bit stored field.
    s.OrigineCreation = m.OrigineCreation;
  }
};

// The four predefined civilities: by origin, else a user's civility of the
// same name takes the origin, else created; each found or made is protected.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // With ARechercheSeule true this only looks up each origin: no record is created and no user's
  // civility is changed.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiCivilite* t = FBaseXiSco->XiCivilite();
    if (!t) return;
    const std::pair<TypeOrigineCreationCivilite, const TChaineRessource*> LCivilites[] = {
        {OCC_Pre_Monsieur, &RS_CiviliteMonsieur},
        {OCC_Pre_Mademoiselle, &RS_CiviliteMademoiselle},
        {OCC_Pre_Madame, &RS_CiviliteMadame},
        {OCC_Pre_MonsieurMadame, &RS_CiviliteMonsieurMadame}};
    // Each civility is handled on its own, so a failure on one leaves the others to be processed.
    for (const auto& [LOrigine, LTexte] : LCivilites) {
      const UString LNom = Charger(*LTexte);
      // The origin is tried before the name, so a predefined civility that a user has renamed is
      // still recognised and no second one is made.
      uint32_t n = t->TrouverParOrigine(LOrigine);
      if (n == 0 && !ARechercheSeule) {
        try {
          TypeCivilite r;
          // Zero means that no civility has this name, which leads to the creation branch.
          if (const uint32_t p = t->TrouverParNom(LNom)) {
            // The whole record is read first so that Modifier writes the other fields back as they
            // were and only the origin changes.
            t->Lire(p, r);
            r.OrigineCreation = LOrigine;
            // n takes the number only once the change is accepted; otherwise it stays 0 and the
            // civility counts as not found.
            if (t->Modifier(p, r)) n = p;
          } else {
            // Defaults come first: set after the origin and the name, they could overwrite them.
            t->ValeursParDefaut(r);
            r.OrigineCreation = LOrigine;
            r.Nom = LNom;
            n = t->CreerArticle(r);
          }
        } catch (...) {
          // n is still 0 here, since it is assigned only after a call has returned.
          TracerEchecArticleInitial(t, LOrigine, MessageDe(std::current_exception(), u"?"));
        }
      }
      t->AjouterArticleProtege(n);
      // Reported for each of the four, with 0 when nothing was found or made.
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }
};

// --- COORDONNEES: encrypted in files from 23.0.0 on.

class TNetCoordonnees : public TNetXiScoType<TypeCoordonnees, TypeNetCoordonnees> {
 public:
  TS_CLASSE(TNetCoordonnees, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // The answer depends on the version of the owning base, so this one form serves both plain and
  // encrypted files: 22 gives false, 23.0.0 and later give true. An owner that is not a TNetBase,
  // or no owner, also gives false.
  void EstCrypte(bool& ACrypte) override {
    auto* b = dynamic_cast<TNetBase*>(GetOwner());
    ACrypte = b && !(TypeVersion(b->GetVersion(), 3) < TypeVersion{23, 0, 0});
  }
  // Copies, the e-mail fields and references into the towns, departments
  // and countries: nothing of its own table.
  bool ConversionLectureIsolee() const override { return true; }

 protected:
  // Each entry pairs the field of the stored record with the number field in memory. The names are
  // plain text, so renaming a field means changing it here as well.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefCiv(u"IdentVille", u"NumeroVille", TXiVille::ClasseStatique(), false));
    r.push_back(
        RefCiv(u"IdentDepartement", u"NumeroDepartement", TXiDepartement::ClasseStatique(), false));
    r.push_back(RefCiv(u"IdentPays", u"NumeroPays", TXiPays::ClasseStatique(), false));
  }
  void ApresConversionDepuisNet(const TypeNetCoordonnees& s, TypeCoordonnees& m, IPtr<IErreur>&,
                                int32_t) override {
    // Without these two lines the e-mail address and its permission would be lost on reading.
    m.Email = s.EMail;
    m.EmailAutorise = s.EMailAutorise;
  }
  // The hook below writes the two e-mail fields only, named otherwise in
  // memory: no copy fills them.
  bool EcritureDepuisArticle() const override { return true; }
  void ApresConversionVersNet(const TypeCoordonnees& m, TypeNetCoordonnees& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    s.EMail = m.Email;
    s.EMailAutorise = m.EmailAutorise;
  }
};

}  // namespace

// Built on the first call and kept until the program ends, so the reference returned, and the
// pointer put in the list below, stay valid.
const TDeclarationTableStockee& DeclarationCivilite() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(u"CIVILITE", &TXiCivilite::ClasseStatique(),
                                               &ConstruireForme<TNetCivilite>, KDepuis20Nebrix);
    // The creator is made on demand for the base it is given; the contact details below have none,
    // as they have no initial records.
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxCivilite>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationCoordonnees() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"COORDONNEES", &TXiCoordonnees::ClasseStatique(), &ConstruireForme<TNetCoordonnees>,
      {KV20, TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0}, TypeVersion()});
  return d;
}

// Stores the addresses of the two static declarations, not copies. Nothing here looks for
// duplicates, so a second call on the same list would add both again.
void AjouterDeclarationsCivilitesCoordonnees(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d : {&DeclarationCivilite(), &DeclarationCoordonnees()})
    AListe.push_back(d);
}

}  // namespace tessaron
