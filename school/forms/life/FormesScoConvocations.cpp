// Stored forms of the orientation comments, communications, insurers,
// half-board checks, school-life convocations and their events, session and
// internship dates and closed half-days.
#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/life/FormesScoAbsencesConvocations.h"
#include "school/forms/settings/FormesScoAbsencesAuthentificationOutils.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

// The event form alone reports this text; the convocation form answers an unknown kind with
// RS_RessourceInexistante.
TS_RESOURCESTRING(RS_GenreConvocationVSInexistant,
                  u"La convocation à la Vie Scolaire est d'un genre inexistant");

namespace {

// --- Plain tables.

struct TypeNetLibelle3 {
  uint32_t Ident = 0;
  UString Libelle;
};
// References elsewhere in these forms name fields by string, so renaming a referenced field means
// changing the struct, this list and the string together; the compiler checks only the first two.
TS_DECRIRE_RECORD(TypeNetLibelle3, (Ident, Libelle))
struct TypeNetNom3 {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeNetNom3, (Ident, Nom))

class TNetCommentaireOrientation
    : public TNetXiScoType<TypeCommentaireOrientation, TypeNetLibelle3> {
 public:
  TS_CLASSE(TNetCommentaireOrientation, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};
class TNetCompagnieAssurance : public TNetXiScoType<TypeCompagnieAssurance, TypeNetNom3> {
 public:
  TS_CLASSE(TNetCompagnieAssurance, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// Ident is the record's own identifier. The five other Ident fields point into other tables, and
// each is matched by a Numero field of the memory record through DeclarerReferences.
struct TypeNetCommunication {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  TDateTime Date;
  uint32_t IdentMedia = 0;
  uint32_t IdentPersonnel = 0;
  uint32_t IdentLettreEnvoyee = 0;
  uint32_t IdentSMSType = 0;
  UString Interlocuteur;
  UString Commentaire;
  bool PublicationWeb = false;
};
TS_DECRIRE_RECORD(TypeNetCommunication,
                  (Ident, IdentEleve, Date, IdentMedia, IdentPersonnel, IdentLettreEnvoyee,
                   IdentSMSType, Interlocuteur, Commentaire, PublicationWeb))

class TNetCommunication : public TNetXiScoType<TypeCommunication, TypeNetCommunication> {
 public:
  TS_CLASSE(TNetCommunication, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Pairs each stored identifier with the memory number it becomes and the table that resolves it.
  // Only the pupil is required; a communication may lack a medium, a staff member, a sent letter
  // or an SMS type.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefCiv(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
    r.push_back(RefCiv(u"IdentMedia", u"NumeroMedia", TXiMedia::ClasseStatique(), false));
    r.push_back(
        RefCiv(u"IdentPersonnel", u"NumeroPersonnel", TXiPersonnel::ClasseStatique(), false));
    r.push_back(RefCiv(u"IdentLettreEnvoyee", u"NumeroLettreEnvoyee",
                       TXiLettreEnvoyee::ClasseStatique(), false));
    r.push_back(RefCiv(u"IdentSMSType", u"NumeroSMSType", TXiSMSType::ClasseStatique(), false));
  }
};

// Holds no identifier but its own, so the form declares no reference and the generic conversion
// does all the work.
struct TypeNetControleDemiPension {
  uint32_t Ident = 0;
  TDateTime Date;
  TDateTime Heure;
  TypeVerrouilleRepas Verrouille{};
  TypeNombreRepas NombreInscrits{};
  TypeNombreRepas NombreAbsentsPrevus{};
  TypeNombreRepas NombreRepasAPreparer{};
  TypeNombreRepas NombreRepasAPreparerSup{};
  TypeNombreRepas NombreRepasServis{};
  TypeNombreRepas NombreRepasServisSup{};
};
TS_DECRIRE_RECORD(TypeNetControleDemiPension,
                  (Ident, Date, Heure, Verrouille, NombreInscrits, NombreAbsentsPrevus,
                   NombreRepasAPreparer, NombreRepasAPreparerSup, NombreRepasServis,
                   NombreRepasServisSup))

class TNetControleDemiPension
    : public TNetXiScoType<TypeControleDemiPension, TypeNetControleDemiPension> {
 public:
  TS_CLASSE(TNetControleDemiPension, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// --- Convocations: references whose table is given by a stored kind. A
// kind above the enumeration gives the form's error and no reference.

template <class T, class TNet, class TGenre, auto AGenreStocke, auto AIdentStocke,
          auto AGenreMemoire, auto ANumeroMemoire, bool AObligatoire>
class TNetParGenre : public TNetXiScoType<T, TNet> {
 public:
  using TFormeStockeeGenerique<T, TNet, TNetXiSco>::TFormeStockeeGenerique;
  // Reads a record whose target table depends on the kind stored beside the identifier. Suppose
  // the last kind is 3 and memory holds kind 1: a stored kind 2 picks the table of kind 2 and
  // resolves the identifier there, while a stored kind 9 leaves kind 1 in memory, sets the number
  // to 0 and adds an error.
  void ConvertirDepuisNet(const TNet& s, T& m, IPtr<IErreur>& e, int32_t AMode) override {
    // Mode 2 leaves the memory record untouched and adds no error; the write below follows the
    // same rule.
    if (AMode == 2) return;
    // The limit is inclusive, so the last kind of the enumeration still takes the normal path.
    if (s.*AGenreStocke > DernierGenre()) {
      // The stored record is const, so the kind is replaced in a copy.
      TNet c = s;
      // With the kind memory already holds put in the copy, the generic conversion still brings in
      // the other fields but never receives a value outside the enumeration.
      c.*AGenreStocke = static_cast<uint8_t>(m.*AGenreMemoire);
      TNetXiScoType<T, TNet>::ConvertirDepuisNet(c, m, e, AMode);
      // Set after the generic conversion, so that the number is 0 whatever that call left there:
      // no table can be named for an unknown kind.
      m.*ANumeroMemoire = 0;
      this->ErreurConversionLecture(e, Charger(MessageGenreInexistant()));
      return;
    }
    // The generic conversion comes first and the number last, since the base class knows nothing
    // of a reference whose table varies.
    TNetXiScoType<T, TNet>::ConvertirDepuisNet(s, m, e, AMode);
    // Kind and identifier are both taken from the stored record, so an earlier number in memory
    // has no influence on the result.
    m.*ANumeroMemoire =
        TraduireIdentEnNumero(TableDeGenre(this->GetBase(), InfoType<TGenre>(), s.*AGenreStocke),
                              s.*AIdentStocke, AObligatoire, this->GetTable(), e);
  }
  // Mirror of the read: the generic conversion fills the stored record, then the identifier is
  // worked out from the memory kind and number. On an unknown kind only the identifier is zeroed
  // and the error added; the other fields stay as the generic conversion wrote them.
  void ConvertirVersNet(const T& m, TNet& s, IPtr<IErreur>& e, uint32_t ANumero,
                        int32_t AMode) override {
    if (AMode == 2) return;
    TNetXiScoType<T, TNet>::ConvertirVersNet(m, s, e, ANumero, AMode);
    // Widened to the type of DernierGenre, so the comparison and the table lookup do not depend on
    // the enumeration's own size.
    const int64_t LGenre = static_cast<int64_t>(m.*AGenreMemoire);
    if (LGenre > DernierGenre()) {
      s.*AIdentStocke = 0;
      this->ErreurConversionEcriture(e, Charger(MessageGenreInexistant()));
      return;
    }
    s.*AIdentStocke =
        TraduireNumeroEnIdent(TableDeGenre(this->GetBase(), InfoType<TGenre>(), LGenre),
                              m.*ANumeroMemoire, AObligatoire, this->GetTable(), e);
  }

 protected:
  // Read from the enumeration's description, so the limit follows it and no constant has to be
  // kept in step here.
  static int64_t DernierGenre() { return InfoType<TGenre>()->Max; }
  // Each derived form supplies its own text, used for both the read and the write error.
  virtual const TChaineRessource& MessageGenreInexistant() const = 0;
};

// GenreIndividu chooses the table in which IdentIndividu is resolved. The final false makes that
// individual optional.
class TNetConvocationVieScolaire
    : public TNetParGenre<TypeConvocationVieScolaire, TypeNetConvocationVieScolaire,
                          TypeGenreIndividuAuteur, &TypeNetConvocationVieScolaire::GenreIndividu,
                          &TypeNetConvocationVieScolaire::IdentIndividu,
                          &TypeConvocationVieScolaire::GenreIndividu,
                          &TypeConvocationVieScolaire::NumeroIndividu, false> {
 public:
  TS_CLASSE(TNetConvocationVieScolaire, TNetXiSco)
  using TNetParGenre::TNetParGenre;

 protected:
  const TChaineRessource& MessageGenreInexistant() const override {
    return RS_RessourceInexistante;
  }
  // The individual is absent from this list because a declared reference has one fixed target
  // table, while his depends on the kind. The pupil is required, the file subject is not.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefCiv(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
    r.push_back(RefCiv(u"IdentObjetDossier", u"NumeroObjetDossier",
                       TXiObjetDossier::ClasseStatique(), false));
  }
};

// Same mechanism as the convocation, but the final true makes the element behind IdentGenreVS
// required.
class TNetConvocationVieScolaireEvenement
    : public TNetParGenre<TypeConvocationVieScolaireEvenement,
                          TypeNetConvocationVieScolaireEvenement, TypeGenreConvocationVieScolaire,
                          &TypeNetConvocationVieScolaireEvenement::GenreConvocationVS,
                          &TypeNetConvocationVieScolaireEvenement::IdentGenreVS,
                          &TypeConvocationVieScolaireEvenement::GenreConvocationVS,
                          &TypeConvocationVieScolaireEvenement::NumeroGenreVS, true> {
 public:
  TS_CLASSE(TNetConvocationVieScolaireEvenement, TNetXiSco)
  using TNetParGenre::TNetParGenre;

 protected:
  const TChaineRessource& MessageGenreInexistant() const override {
    return RS_GenreConvocationVSInexistant;
  }
  // Ties the event to its convocation, which is required. IdentGenreVS is left out, as its table
  // is known only once the kind is read.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefCiv(u"IdentConvocationVS", u"NumeroConvocationVS",
                       TXiConvocationVieScolaire::ClasseStatique(), true));
  }
};

// --- Session and internship dates, closed half-days.

struct TypeNetDatesSession {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeNetDatesSession, (Ident, IdentSession, DateDebut, DateFin))

class TNetDatesSession : public TNetXiScoType<TypeDatesSession, TypeNetDatesSession> {
 public:
  TS_CLASSE(TNetDatesSession, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // The session is the only reference and is required; the form adds no step of its own for the
  // two dates.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(
        RefCiv(u"IdentSession", u"NumeroSession", TXiSessionDeStage::ClasseStatique(), true));
  }
};

// Same shape as TypeNetDatesSession, but the identifier is resolved in TXiStage and not in
// TXiSessionDeStage, so the two records cannot stand in for each other.
struct TypeNetDatesStage {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeNetDatesStage, (Ident, IdentStage, DateDebut, DateFin))

class TNetDatesStage : public TNetXiScoType<TypeDatesStage, TypeNetDatesStage> {
 public:
  TS_CLASSE(TNetDatesStage, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefCiv(u"IdentStage", u"NumeroStage", TXiStage::ClasseStatique(), true));
  }
};

// A date and a half-day number with no link to another table, hence a form without declared
// references.
struct TypeNetDemiJourneeFermeeDEP {
  uint32_t Ident = 0;
  TDateTime Date;
  uint8_t DemiJournee = 0;
};
TS_DECRIRE_RECORD(TypeNetDemiJourneeFermeeDEP, (Ident, Date, DemiJournee))

class TNetDemiJourneeFermeeDEP
    : public TNetXiScoType<TypeDemiJourneeFermeeDEP, TypeNetDemiJourneeFermeeDEP> {
 public:
  TS_CLASSE(TNetDemiJourneeFermeeDEP, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

}  // namespace

// The declaration is built on the first call and lives until the program ends, so callers may keep
// its address. C++ makes this initialisation happen once even when several threads call together.
// The other declaration functions work the same way.
const TDeclarationTableStockee& DeclarationCommentaireOrientation() {
  static const TDeclarationTableStockee d = [] {
    // One version fills all four places of the list.
    const TypeVersion v{21, 0, 0, 0};
    return DeclarerTable(u"COMMENTAIREORIENTATION", &TXiCommentaireOrientation::ClasseStatique(),
                         &ConstruireForme<TNetCommentaireOrientation>, {v, v, v, v});
  }();
  return d;
}

// The four versions are told apart by position only: here the first two hold KV20 and the last two
// a default TypeVersion.
const TDeclarationTableStockee& DeclarationCommunication() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"COMMUNICATION", &TXiCommunication::ClasseStatique(), &ConstruireForme<TNetCommunication>,
      {KV20, KV20, TypeVersion(), TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationCompagnieAssurance() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"COMPAGNIEASSURANCE", &TXiCompagnieAssurance::ClasseStatique(),
                    &ConstruireForme<TNetCompagnieAssurance>, KDepuis20);
  return d;
}

// Four different values in one list: 20, 16 and 10 are not interchangeable, and since all have the
// same type the compiler would accept a swap.
const TDeclarationTableStockee& DeclarationControleDemiPension() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"CONTROLEDEMIPENSION", &TXiControleDemiPension::ClasseStatique(),
                    &ConstruireForme<TNetControleDemiPension>,
                    {KV20, TypeVersion{16, 0, 0, 0}, TypeVersion{10, 0, 0, 0}, TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationConvocationVieScolaire() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{22, 0, 0, 0};
    return DeclarerTable(u"CONVOCATIONVIESCOLAIRE", &TXiConvocationVieScolaire::ClasseStatique(),
                         &ConstruireForme<TNetConvocationVieScolaire>, {v, v, v, v});
  }();
  return d;
}

// Carries the same version, 22, as the convocation table its events refer to; keep the two in
// step.
const TDeclarationTableStockee& DeclarationConvocationVieScolaireEvenement() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{22, 0, 0, 0};
    return DeclarerTable(u"CONVOCATIONVIESCOLAIREEVENEMENT",
                         &TXiConvocationVieScolaireEvenement::ClasseStatique(),
                         &ConstruireForme<TNetConvocationVieScolaireEvenement>, {v, v, v, v});
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationDatesSession() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"DATESSESSION", &TXiDatesSession::ClasseStatique(),
                    &ConstruireForme<TNetDatesSession>, KDepuis20);
  return d;
}

const TDeclarationTableStockee& DeclarationDatesStage() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"DATESSTAGE", &TXiDatesStage::ClasseStatique(), &ConstruireForme<TNetDatesStage>, KDepuis20);
  return d;
}

// Uses 24 in all four places, the highest version among the declarations here.
const TDeclarationTableStockee& DeclarationDemiJourneeFermeeDEP() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{24, 0, 0, 0};
    return DeclarerTable(u"DEMIJOURNEEFERMEEDEP", &TXiDemiJourneeFermeeDEP::ClasseStatique(),
                         &ConstruireForme<TNetDemiJourneeFermeeDEP>, {v, v, v, v});
  }();
  return d;
}

}  // namespace tessaron
