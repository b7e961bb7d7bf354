// Stored forms of the civilities, orientation comments, communications,
// insurers, half-board checks, school-life convocations and their events,
// contact details (encrypted from 23.0.0), copies of the users base,
// internship dates, closed half-days and departments.
#include "database/BaseXiUTI.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/life/FormesScoAbsencesAuthentification.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TablesScoAdministration.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {

// Converts a group of school-life tables between memory records, which link by record number
// (Numero), and stored records, which link by identifier (Ident). Most forms only declare their
// fixed references and leave the copying to the generic form; hooks run after that copy for fields
// it does not fill. Convocations choose the target table from a stored kind, and copies of users
// or groups look up their source in another base. A seeding class supplies the predefined
// civilities. At the end, one function per table returns a static declaration that binds the name,
// class, form and starting versions.
TS_RESOURCESTRING(RS_CiviliteMonsieur, u"M.");
TS_RESOURCESTRING(RS_CiviliteMademoiselle, u"Mlle");
TS_RESOURCESTRING(RS_CiviliteMadame, u"Mme");
TS_RESOURCESTRING(RS_CiviliteMonsieurMadame, u"M. et Mme");
TS_RESOURCESTRING(RS_GenreConvocationVSInexistant,
                  u"La convocation à la Vie Scolaire est d'un genre inexistant");
TS_RESOURCESTRING(RS_ValeurHorsLimitesFormeSco3, u"%s : valeur hors limites (%d)");

namespace {

// Pairs the stored Ident field with the memory Numero field that points to the same record of
// ACible. Only the address of ACible is kept, so the class object must outlive the declaration;
// the callers pass the result of ClasseStatique.
TReferenceStockee RefCiv(const char16_t* AIdent, const char16_t* ANumero, const TClasse& ACible,
                         bool AObligatoire) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

// Defined before the two arrays that copy it, since objects at namespace scope in one source are
// initialised in the order they are written.
const TypeVersion KV20{20, 0, 0, 0};
const std::array<TypeVersion, 4> KDepuis20 = {KV20, KV20, KV20, KV20};
// Only the first entry carries 20; the other three are default-constructed versions. CIVILITE uses
// this one, while tables that start at 20 in all four places use KDepuis20.
const std::array<TypeVersion, 4> KDepuis20Nebrix = {KV20, TypeVersion(), TypeVersion(),
                                                    TypeVersion()};

// --- CIVILITE.

struct TypeNetCivilite {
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
  // Runs after the generic copy. The range is tested on the raw 32-bit value before the cast, so a
  // number past the last predefined origin never becomes an enumeration value; the error is
  // reported through e and m.OrigineCreation stays as it was.
  void ApresConversionDepuisNet(const TypeNetCivilite& s, TypeCivilite& m, IPtr<IErreur>& e,
                                int32_t) override {
    if (s.OrigineCreation > OCC_Pre_MonsieurMadame)
      ErreurConversionLecture(e, Format(RS_ValeurHorsLimitesFormeSco3,
                                        {UString(u"OrigineCreation"), s.OrigineCreation}));
    else
      m.OrigineCreation = static_cast<TypeOrigineCreationCivilite>(s.OrigineCreation);
  }
  void ApresConversionVersNet(const TypeCivilite& m, TypeNetCivilite& s, IPtr<IErreur>&, uint32_t,
                              int32_t) override {
    s.OrigineCreation = m.OrigineCreation;
  }
};

// The four predefined civilities: by origin, else a user's civility of the
// same name takes the origin, else created.
class TGestionnaireArticlesInitiauxCivilite : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  // For each civility, n ends as the number of its record, or 0. In search-only mode nothing is
  // written: the lookup by origin is the only step, and a civility that exists merely under the
  // same name is not adopted.
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiCivilite* t = FBaseXiSco->XiCivilite();
    if (!t) return;
    // Holds pointers to the resources, not their texts, so each name is loaded by Charger when the
    // loop reaches it.
    const std::pair<TypeOrigineCreationCivilite, const TChaineRessource*> LCivilites[] = {
        {OCC_Pre_Monsieur, &RS_CiviliteMonsieur},
        {OCC_Pre_Mademoiselle, &RS_CiviliteMademoiselle},
        {OCC_Pre_Madame, &RS_CiviliteMadame},
        {OCC_Pre_MonsieurMadame, &RS_CiviliteMonsieurMadame}};
    for (const auto& [LOrigine, LTexte] : LCivilites) {
      const UString LNom = Charger(*LTexte);
      // The origin is looked up before the name, so a predefined civility that was renamed is
      // still recognised and not created twice.
      uint32_t n = t->TrouverParOrigine(LOrigine);
      if (n == 0 && !ARechercheSeule) {
        try {
          TypeCivilite r;
          // Suppose record 7 is a user's "Mme" and no record has the origin OCC_Pre_Madame: the
          // first lookup gives 0, this one gives 7, the record takes the origin and n becomes 7.
          // Later runs then find it by origin.
          if (const uint32_t p = t->TrouverParNom(LNom)) {
            // Read in full before the change, so that Modifier writes back the other fields of the
            // user's record unchanged.
            t->Lire(p, r);
            r.OrigineCreation = LOrigine;
            // n stays 0 when the change is refused, and the call after the try block then receives
            // 0.
            if (t->Modifier(p, r)) n = p;
          } else {
            t->ValeursParDefaut(r);
            r.OrigineCreation = LOrigine;
            r.Nom = LNom;
            n = t->CreerArticle(r);
          }
        } catch (...) {
          // The origin serves as the key in the trace. The exception stops here, so the remaining
          // civilities are still handled.
          TracerEchecArticleInitial(t, LOrigine, MessageDe(std::current_exception(), u"?"));
        }
      }
      // Called once per civility in both modes, also with n at 0 when the search found nothing or
      // the creation failed.
      ApresRechercheArticleInitial(ARechercheSeule, n);
    }
  }
};

// --- Plain tables.

struct TypeNetLibelle3 {
  uint32_t Ident = 0;
  UString Libelle;
};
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

// The Ident fields from IdentEleve to IdentSMSType are links; each one is matched with a Numero
// field in DeclarerReferences below. A link field added here needs its own entry there to be
// translated.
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
  // Only the pupil is mandatory. The media, staff member, sent letter and SMS type may be absent
  // from a communication.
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
  // The kind-dependent link cannot be listed in DeclarerReferences, because an entry there names
  // one fixed target class. The base conversion therefore handles the ordinary fields and fixed
  // references, and the number is worked out here from the stored kind and Ident. Mode 2 leaves
  // the record and the error untouched.
  void ConvertirDepuisNet(const TNet& s, T& m, IPtr<IErreur>& e, int32_t AMode) override {
    if (AMode == 2) return;
    // The last kind itself is accepted. If the last kind were 4, a stored 4 would go on to the
    // translation and a stored 9 would enter this branch.
    if (s.*AGenreStocke > DernierGenre()) {
      // Works on a copy because the stored record is const. The copy carries the kind already in
      // m, so the base conversion sees that value instead of the out-of-range one while the other
      // fields are still read.
      TNet c = s;
      c.*AGenreStocke = static_cast<uint8_t>(m.*AGenreMemoire);
      TNetXiScoType<T, TNet>::ConvertirDepuisNet(c, m, e, AMode);
      // Cleared after the base conversion: without a valid kind no table can be chosen, so a
      // number left here would point nowhere definite.
      m.*ANumeroMemoire = 0;
      this->ErreurConversionLecture(e, Charger(MessageGenreInexistant()));
      return;
    }
    TNetXiScoType<T, TNet>::ConvertirDepuisNet(s, m, e, AMode);
    // The table comes from the kind and the number from the Ident within that table, so the same
    // Ident under two kinds can lead to two different records. AObligatoire and e are passed on so
    // that the translation can report a missing target.
    m.*ANumeroMemoire =
        TraduireIdentEnNumero(TableDeGenre(this->GetBase(), InfoType<TGenre>(), s.*AGenreStocke),
                              s.*AIdentStocke, AObligatoire, this->GetTable(), e);
  }
  // Mirror of the reading: the base conversion fills the ordinary fields first, then the Ident is
  // derived from the kind and number in memory. Mode 2 writes nothing.
  void ConvertirVersNet(const T& m, TNet& s, IPtr<IErreur>& e, uint32_t ANumero,
                        int32_t AMode) override {
    if (AMode == 2) return;
    TNetXiScoType<T, TNet>::ConvertirVersNet(m, s, e, ANumero, AMode);
    const int64_t LGenre = static_cast<int64_t>(m.*AGenreMemoire);
    // The other fields are already written at this point. Only the link is stored as 0, with the
    // error set, so no Ident is taken from a table that the kind does not name.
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
  // Taken from the type information of the enumeration, so the limit follows when a kind is added.
  // It is widened to 64 bits, which lets both the stored byte and the memory value be compared
  // without narrowing.
  static int64_t DernierGenre() { return InfoType<TGenre>()->Max; }
  // Each derived form supplies its own text, used for both reading and writing.
  virtual const TChaineRessource& MessageGenreInexistant() const = 0;
};

// The link chosen by kind is the person concerned, and the final false makes it optional. An
// invalid kind reuses the general message for a missing resource.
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
  // Lists the fixed links only. IdentIndividu is left out because TNetParGenre translates it with
  // the table of GenreIndividu.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefCiv(u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique(), true));
    r.push_back(RefCiv(u"IdentObjetDossier", u"NumeroObjetDossier",
                       TXiObjetDossier::ClasseStatique(), false));
  }
};

// Here the kind selects the table of the event attached to the convocation. The final true makes
// that link mandatory, unlike the person in the form above.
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
  // The parent convocation is mandatory as well; IdentGenreVS is absent because the base template
  // translates it.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefCiv(u"IdentConvocationVS", u"NumeroConvocationVS",
                       TXiConvocationVieScolaire::ClasseStatique(), true));
  }
};

// --- COORDONNEES: encrypted in files from 23.0.0 on.

class TNetCoordonnees : public TNetXiScoType<TypeCoordonnees, TypeNetCoordonnees> {
 public:
  TS_CLASSE(TNetCoordonnees, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Decided from the version of the base that owns this form, compared on three components: a
  // 22.5.0 file is read as plain, a 23.0.0 file as encrypted. Without an owner of type TNetBase
  // there is no version to test, and the answer is false.
  void EstCrypte(bool& ACrypte) override {
    auto* b = dynamic_cast<TNetBase*>(GetOwner());
    ACrypte = b && !(TypeVersion(b->GetVersion(), 3) < TypeVersion{23, 0, 0});
  }

 protected:
  // All three links are optional, so contact details may lack a town, department or country.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(RefCiv(u"IdentVille", u"NumeroVille", TXiVille::ClasseStatique(), false));
    r.push_back(
        RefCiv(u"IdentDepartement", u"NumeroDepartement", TXiDepartement::ClasseStatique(), false));
    r.push_back(RefCiv(u"IdentPays", u"NumeroPays", TXiPays::ClasseStatique(), false));
  }
  // The two records spell these fields differently, EMail when stored and Email in memory, so they
  // are copied by hand here and in the opposite hook. A change to one hook needs the same change
  // in the other.
  void ApresConversionDepuisNet(const TypeNetCoordonnees& s, TypeCoordonnees& m, IPtr<IErreur>&,
                                int32_t) override {
    m.Email = s.EMail;
    m.EmailAutorise = s.EMailAutorise;
  }
  void ApresConversionVersNet(const TypeCoordonnees& m, TypeNetCoordonnees& s, IPtr<IErreur>&,
                              uint32_t, int32_t) override {
    s.EMail = m.Email;
    s.EMailAutorise = m.EmailAutorise;
  }
};

// --- Copies of the users base: the source is looked up by its Ident in the
// users base; an unknown source is no error. A new article (mode 0) keeps
// its link only while the source still carries the copy's name.

TXiClientServeur_* TableGroupes() {
  // Returns the table as its general base type, which is all that IdentSource needs. The reading
  // hooks call the typed getter instead, because they also compare names.
  return GetTableGroupesUtilisateurs();
}
TXiClientServeur_* TableUtilisateurs() {
  return GetTableUtilisateurs();
}

// Gives 0 when there is no users base table or the stored Ident is 0, so a non-zero result implies
// that ATable is not null. The reading hooks rely on this before they call Article.
uint32_t NumeroSource(TXiClientServeur_* ATable, uint32_t AIdent) {
  return ATable && AIdent ? ATable->GetNumeroParIdent(AIdent) : 0;
}
// The record is checked for existence first, since the number points into another base where the
// source may have gone. The link is then stored as 0.
uint32_t IdentSource(TXiClientServeur_* ATable, uint32_t ANumero) {
  return ATable && ANumero && ATable->ArticleExiste(ANumero) ? ATable->GetIdent(ANumero) : 0;
}

class TNetCopieGroupeUtilisateur
    : public TNetXiScoType<TypeCopieGroupeUtilisateur, TypeNetCopieGroupeUtilisateur> {
 public:
  TS_CLASSE(TNetCopieGroupeUtilisateur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  // Runs after the copy, so m.Nom already holds the stored name. If the Ident leads to group 12
  // but that group now has another name, mode 0 resets the link to 0, while the other modes keep
  // 12.
  void ApresConversionDepuisNet(const TypeNetCopieGroupeUtilisateur& s,
                                TypeCopieGroupeUtilisateur& m, IPtr<IErreur>&,
                                int32_t AMode) override {
    TXiGroupeUtilisateurs* t = GetTableGroupesUtilisateurs();
    m.NumeroOriginal = NumeroSource(t, s.IdentOriginal);
    // The order of the tests matters: t is only dereferenced once NumeroOriginal is known to be
    // non-zero.
    if (AMode == 0 && m.NumeroOriginal && t->Article(m.NumeroOriginal).Nom != m.Nom)
      m.NumeroOriginal = 0;
  }
  void ApresConversionVersNet(const TypeCopieGroupeUtilisateur& m, TypeNetCopieGroupeUtilisateur& s,
                              IPtr<IErreur>&, uint32_t, int32_t) override {
    s.IdentOriginal = IdentSource(TableGroupes(), m.NumeroOriginal);
  }
};

// Shared by the current and the older layout of the user copies, so that both translate the group
// link alike. The group is optional.
void ReferencesCopieUtilisateur(std::vector<TReferenceStockee>& r) {
  r.push_back(RefCiv(u"IdentCopieGroupe", u"NumeroCopieGroupe",
                     TXiCopieGroupeUtilisateur::ClasseStatique(), false));
}

class TNetCopieUtilisateur : public TNetXiScoType<TypeCopieUtilisateur, TypeNetCopieUtilisateur> {
 public:
  TS_CLASSE(TNetCopieUtilisateur, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesCopieUtilisateur(r);
  }
  // Both the name and the first name must match in mode 0; a difference in either one clears the
  // link. This tells apart users who share a family name.
  void ApresConversionDepuisNet(const TypeNetCopieUtilisateur& s, TypeCopieUtilisateur& m,
                                IPtr<IErreur>&, int32_t AMode) override {
    TXiUtilisateur* t = GetTableUtilisateurs();
    m.NumeroOriginal = NumeroSource(t, s.IdentOriginal);
    if (AMode == 0 && m.NumeroOriginal) {
      const TypeUtilisateur& u = t->Article(m.NumeroOriginal);
      if (u.Nom != m.Nom || u.Prenom != m.Prenom) m.NumeroOriginal = 0;
    }
  }
  // Looks the Ident up at each write instead of keeping the one that was read, so a source that no
  // longer exists is stored as 0.
  void ApresConversionVersNet(const TypeCopieUtilisateur& m, TypeNetCopieUtilisateur& s,
                              IPtr<IErreur>&, uint32_t, int32_t) override {
    s.IdentOriginal = IdentSource(TableUtilisateurs(), m.NumeroOriginal);
  }
};

// Files below 22.0.0 have no first name: the link is tested on the name
// alone.
class TNetCopieUtilisateurAvant22_0_0
    : public TNetXiScoTypeAncien<TypeCopieUtilisateur, TypeNetCopieUtilisateurAvant22_0_0> {
 public:
  TS_CLASSE(TNetCopieUtilisateurAvant22_0_0, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesCopieUtilisateur(r);
  }
  // This layout gives no first name to m, so comparing it as the current form does would cut the
  // link to a user who has one.
  void ApresConversionDepuisNet(const TypeNetCopieUtilisateurAvant22_0_0& s,
                                TypeCopieUtilisateur& m, IPtr<IErreur>&, int32_t AMode) override {
    TXiUtilisateur* t = GetTableUtilisateurs();
    m.NumeroOriginal = NumeroSource(t, s.IdentOriginal);
    if (AMode == 0 && m.NumeroOriginal && t->Article(m.NumeroOriginal).Nom != m.Nom)
      m.NumeroOriginal = 0;
  }
};

// --- Internship dates, closed half-days, departments.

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
  // Dates without their session are meaningless on their own, hence the mandatory link.
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    r.push_back(
        RefCiv(u"IdentSession", u"NumeroSession", TXiSessionDeStage::ClasseStatique(), true));
  }
};

// Same shape as the session dates, but the parent is an internship; the two tables have separate
// records because their link fields name different targets.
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

// The half-day is stored as a single byte beside its date. The form adds no check or hook of its
// own for that value.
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

struct TypeNetDepartement {
  uint32_t Ident = 0;
  UString Code;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeNetDepartement, (Ident, Code, Libelle))

class TNetDepartement : public TNetXiScoType<TypeDepartement, TypeNetDepartement> {
 public:
  TS_CLASSE(TNetDepartement, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

}  // namespace

// The creator is added to the local copy before it becomes the static object, since the
// declaration is const afterwards. The lambda captures nothing and receives the base for which the
// seeding object is built.
const TDeclarationTableStockee& DeclarationCivilite() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(u"CIVILITE", &TXiCivilite::ClasseStatique(),
                                               &ConstruireForme<TNetCivilite>, KDepuis20Nebrix);
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxCivilite>(b);
    };
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationCommentaireOrientation() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{21, 0, 0, 0};
    return DeclarerTable(u"COMMENTAIREORIENTATION", &TXiCommentaireOrientation::ClasseStatique(),
                         &ConstruireForme<TNetCommentaireOrientation>, {v, v, v, v});
  }();
  return d;
}

// The first two entries start at 20 and the last two are default versions, so neither of the
// shared arrays fits and the list is written out.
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

// The starting version differs by position: 20, 16, 10, then a default version. The order of the
// entries is significant and must be kept when one is changed.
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

const TDeclarationTableStockee& DeclarationConvocationVieScolaireEvenement() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{22, 0, 0, 0};
    return DeclarerTable(u"CONVOCATIONVIESCOLAIREEVENEMENT",
                         &TXiConvocationVieScolaireEvenement::ClasseStatique(),
                         &ConstruireForme<TNetConvocationVieScolaireEvenement>, {v, v, v, v});
  }();
  return d;
}

// These starting versions concern the table as a whole. The 23.0.0 limit for encryption is not
// part of them; the form tests it in EstCrypte.
const TDeclarationTableStockee& DeclarationCoordonnees() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"COORDONNEES", &TXiCoordonnees::ClasseStatique(), &ConstruireForme<TNetCoordonnees>,
      {KV20, TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0}, TypeVersion()});
  return d;
}

const TDeclarationTableStockee& DeclarationCopieGroupeUtilisateur() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"COPIEGROUPEUTILISATEUR", &TXiCopieGroupeUtilisateur::ClasseStatique(),
                    &ConstruireForme<TNetCopieGroupeUtilisateur>, KDepuis20);
  return d;
}

// The one declaration here with an older layout. It must be completed before it is returned, as
// callers only get a const reference.
const TDeclarationTableStockee& DeclarationCopieUtilisateur() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"COPIEUTILISATEUR", &TXiCopieUtilisateur::ClasseStatique(),
                      &ConstruireForme<TNetCopieUtilisateur>, KDepuis20);
    // The version is the upper bound, not included, of the older layout: a 21.x file goes through
    // the form without a first name, and a 22.0.0 file through the current one.
    r.FormesAnciennes = {
        {TypeVersion{22, 0, 0}, &ConstruireForme<TNetCopieUtilisateurAvant22_0_0>}};
    return r;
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

// All four entries start at 24, the latest starting version among the declarations here.
const TDeclarationTableStockee& DeclarationDemiJourneeFermeeDEP() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{24, 0, 0, 0};
    return DeclarerTable(u"DEMIJOURNEEFERMEEDEP", &TXiDemiJourneeFermeeDEP::ClasseStatique(),
                         &ConstruireForme<TNetDemiJourneeFermeeDEP>, {v, v, v, v});
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationDepartement() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"DEPARTEMENT", &TXiDepartement::ClasseStatique(), &ConstruireForme<TNetDepartement>,
      {KV20, TypeVersion{16, 0, 0, 0}, TypeVersion(), TypeVersion()});
  return d;
}

}  // namespace tessaron
