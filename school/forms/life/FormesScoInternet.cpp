// Stored forms of the web-publication tables and of the outcomes of
// infirmary visits.
#include "school/forms/life/FormesScoInternet.h"

#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/interfaces/life/ServiceSco_InternetCategorie.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

// Converts web-publication records between their stored and memory forms and declares their
// tables, along with that of infirmary outcomes. Plain references are declared by field name, but
// an author, audience or agenda resource points to a table chosen by a kind field, so it is
// translated after conversion by one pair of read and write helpers using bit masks of accepted
// kinds. Older forms fill in what their files lacked. Two managers supply the predefined
// categories and outcomes through a shared search. The declaration functions tie all this
// together, and the last one appends them to a list.
TS_RESOURCESTRING(RS_InternetRessourceAgendaInexistante, u"Ressource Agenda inexistante");
// Takes the field name, then the refused value: GenreReponse with 9 gives "GenreReponse : valeur
// hors limites 9".
TS_RESOURCESTRING(RS_InternetGenreReponseHorsLimites, u"%s : valeur hors limites %d");

namespace {

// Makes the one-bit mask of a kind: 3 gives 8. The 64-bit constant allows kinds 0 to 63; a shift
// outside that range would be undefined.
constexpr uint64_t BitInternet(int n) {
  return uint64_t{1} << n;
}

// The author kinds a table accepts (the administration has no individual).
constexpr uint64_t KInternetAuteursEvenement =
    BitInternet(GIA_Inspecteur) | BitInternet(GIA_Personnel) | BitInternet(GIA_Professeur);
// Narrower than the event mask: an inspector can be the author of an event but not of a news item.
constexpr uint64_t KInternetAuteursActualite =
    BitInternet(GIA_Personnel) | BitInternet(GIA_Professeur);
// These two kinds of event have a table behind their agenda resource. GIE_Autres is handled apart,
// as the kind without table.
constexpr uint64_t KInternetRessourcesAgenda =
    BitInternet(GIE_ConseilDeClasse) | BitInternet(GIE_Rencontre);
constexpr uint64_t KInternetPublicsEvenement =
    BitInternet(InternetPublic_Classe) | BitInternet(InternetPublic_Groupe) |
    BitInternet(InternetPublic_Professeur) | BitInternet(InternetPublic_Inspecteur) |
    BitInternet(InternetPublic_Personnel);
// Sets each bit from 0 up to InternetPublic_Personnel. If that value were 4, 1 << 5 is 32 and 32 -
// 1 is 31, which is bits 0 to 4. A kind numbered above it would not be accepted without changing
// this line.
constexpr uint64_t KInternetTousPublics =
    BitInternet(TypeGenreInternetPublic(InternetPublic_Personnel) + 1) - 1;

// The range test comes first because shifting by a negative number or by 64 and more is undefined.
// With mask 10 (bits 1 and 3), kind 3 is accepted and kind 2 is not.
bool GenreAccepteInternet(uint64_t AGenres, int64_t AGenre) {
  return AGenre >= 0 && AGenre < 64 && (AGenres >> AGenre & 1);
}

// A number held by kind, read: none for the kind without table (ASansTable),
// the translated Ident for an accepted kind, else none and AMessage (when
// one is given).
template <class TGenre>
uint32_t LireParGenreInternet(TNetXi& AForme, int64_t AGenre, int64_t ASansTable,
                              uint64_t AAcceptes, uint32_t AIdent, bool AObligatoire,
                              const UString& AMessage, IPtr<IErreur>& AErreur) {
  // Tested before the mask, so the kind without table gives 0 with no error, whatever Ident the
  // record holds.
  if (AGenre == ASansTable) return 0;
  if (!GenreAccepteInternet(AAcceptes, AGenre)) {
    // An empty message makes the refusal silent: the number is 0 and the caller learns nothing
    // through AErreur. The audience conversions rely on this.
    if (!AMessage.empty()) AForme.ErreurConversionLecture(AErreur, AMessage);
    return 0;
  }
  // The kind selects the table in which the Ident is looked up, so the same Ident can mean
  // different records under different kinds.
  return TraduireIdentEnNumero(TableDeGenre(AForme.GetBase(), InfoType<TGenre>(), AGenre), AIdent,
                               AObligatoire, AForme.GetTable(), AErreur);
}

// The mirror for writing, with the same rule and texts.
template <class TGenre>
uint32_t EcrireParGenreInternet(TNetXi& AForme, int64_t AGenre, int64_t ASansTable,
                                uint64_t AAcceptes, uint32_t ANumero, bool AObligatoire,
                                const UString& AMessage, IPtr<IErreur>& AErreur) {
  // Keeps the same order of tests as the read, so a kind that is read as 0 is also written as 0.
  if (AGenre == ASansTable) return 0;
  if (!GenreAccepteInternet(AAcceptes, AGenre)) {
    // Recorded as a write error, the one difference in how a refused kind is handled.
    if (!AMessage.empty()) AForme.ErreurConversionEcriture(AErreur, AMessage);
    return 0;
  }
  return TraduireNumeroEnIdent(TableDeGenre(AForme.GetBase(), InfoType<TGenre>(), AGenre), ANumero,
                               AObligatoire, AForme.GetTable(), AErreur);
}

// An administrative author gives 0 without an error. A kind outside AAcceptes is reported with the
// missing-person text, and for an accepted kind the reference is required.
uint32_t LireAuteurInternet(TNetXi& f, uint8_t AGenre, uint64_t AAcceptes, uint32_t AIdent,
                            IPtr<IErreur>& e) {
  return LireParGenreInternet<TypeGenreIndividuAuteur>(
      f, AGenre, GIA_Administratif, AAcceptes, AIdent, true, Charger(RS_IndividuInexistant), e);
}

// Must stay in step with LireAuteurInternet: the same tableless kind, required flag and text, so
// that an author who can be written can be read back.
uint32_t EcrireAuteurInternet(TNetXi& f, TypeGenreIndividuAuteur AGenre, uint64_t AAcceptes,
                              uint32_t ANumero, IPtr<IErreur>& e) {
  return EcrireParGenreInternet<TypeGenreIndividuAuteur>(
      f, AGenre, GIA_Administratif, AAcceptes, ANumero, true, Charger(RS_IndividuInexistant), e);
}

// Builds a reference marked Obligatoire. Optional references in this unit are pushed directly,
// without that flag.
void ReferenceRequiseInternet(std::vector<TReferenceStockee>& r, const char16_t* AIdent,
                              const char16_t* ANumero, const TClasse& ACible) {
  r.push_back(
      {.ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = true});
}

}  // namespace

// --- References.

void TNetInternetListeReponse::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceRequiseInternet(r, u"IdentEnumere", u"NumeroEnumere",
                           TXiInternetEnumere::ClasseStatique());
}

// A link record needs both its ends, so the meal and the food are each required.
void TNetInternetRelationRepasAliment::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceRequiseInternet(r, u"IdentInternetRepas", u"NumeroInternetRepas",
                           TXiInternetRepas::ClasseStatique());
  ReferenceRequiseInternet(r, u"IdentInternetAliment", u"NumeroInternetAliment",
                           TXiInternetAliment::ClasseStatique());
}

// Optional, since a category may have no picture; the category manager below tests for a zero
// number before adding one.
void TNetInternetCategorie::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentFichierExterne",
               .ChampNumero = u"NumeroFichierExterne",
               .Cible = &TXiFichierExterne::ClasseStatique()});
}

// The category is required while the list of possible answers is not, so an item without such a
// list remains valid.
void ReferencesInternetInfosDiverses(std::vector<TReferenceStockee>& r) {
  ReferenceRequiseInternet(r, u"IdentCategorie", u"NumeroCategorie",
                           TXiInternetCategorie::ClasseStatique());
  r.push_back({.ChampIdent = u"IdentEnumere",
               .ChampNumero = u"NumeroEnumere",
               .Cible = &TXiInternetEnumere::ClasseStatique()});
}

// The news side points to the INTERNETINFOSDIVERSES table, although the field names say Actualite.
void TNetInternetRelationActualiteDocJointEtablissement::DeclarerReferences(
    std::vector<TReferenceStockee>& r) {
  ReferenceRequiseInternet(r, u"IdentDocJointEtablissement", u"NumeroDocJointEtablissement",
                           TXiDocJointEtablissement::ClasseStatique());
  ReferenceRequiseInternet(r, u"IdentInternetActualite", u"NumeroInternetActualite",
                           TXiInternetInfosDiverses::ClasseStatique());
}

void TNetInternetRelationEvenementDocJointEtablissement::DeclarerReferences(
    std::vector<TReferenceStockee>& r) {
  ReferenceRequiseInternet(r, u"IdentDocJointEtablissement", u"NumeroDocJointEtablissement",
                           TXiDocJointEtablissement::ClasseStatique());
  ReferenceRequiseInternet(r, u"IdentInternetEvenement", u"NumeroInternetEvenement",
                           TXiInternetEvenement::ClasseStatique());
}

// Declares the news item alone. The audience cannot be listed here because its table depends on
// GenrePublic; ApresConversionDepuisNet translates it.
void TNetInternetRelationActualitePublic::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceRequiseInternet(r, u"IdentInternetActualite", u"NumeroInternetActualite",
                           TXiInternetInfosDiverses::ClasseStatique());
}

// As for news, the audience is missing from this list because its table varies with the kind.
void TNetInternetRelationEvenementPublic::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceRequiseInternet(r, u"IdentInternetEvenement", u"NumeroInternetEvenement",
                           TXiInternetEvenement::ClasseStatique());
}

// An answer needs both the item it replies to and the pupil who gave it.
void TNetInternetReponseQuest::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  ReferenceRequiseInternet(r, u"IdentInternetInfosDiverses", u"NumeroInternetInfosDiverses",
                           TXiInternetInfosDiverses::ClasseStatique());
  ReferenceRequiseInternet(r, u"IdentEleve", u"NumeroEleve", TXiEleve::ClasseStatique());
}

// --- Audiences: the kind is copied first, then the number translated.

void TNetInternetRelationActualitePublic::ApresConversionDepuisNet(
    const TypeNetInternetRelationActualitePublic& s, TypeInternetRelationActualitePublic& m,
    IPtr<IErreur>& e, int32_t) {
  // Passing -1 means that no audience kind goes without a table, and the empty text makes a
  // refused kind give 0 silently. For an accepted kind the reference is required.
  m.NumeroPublic = LireParGenreInternet<TypeGenreInternetPublic>(
      *this, s.GenrePublic, -1, KInternetTousPublics, s.IdentPublic, true, {}, e);
}

void TNetInternetRelationActualitePublic::ApresConversionVersNet(
    const TypeInternetRelationActualitePublic& m, TypeNetInternetRelationActualitePublic& s,
    IPtr<IErreur>& e, uint32_t, int32_t) {
  // Uses the same mask as the read; changing one without the other would lose audiences between
  // writing and reading.
  s.IdentPublic = EcrireParGenreInternet<TypeGenreInternetPublic>(
      *this, m.GenrePublic, -1, KInternetTousPublics, m.NumeroPublic, true, {}, e);
}

void TNetInternetRelationEvenementPublic::ApresConversionDepuisNet(
    const TypeNetInternetRelationEvenementPublic& s, TypeInternetRelationEvenementPublic& m,
    IPtr<IErreur>& e, int32_t) {
  // Events accept five audience kinds, listed one by one in the mask, where news accepts the whole
  // range up to InternetPublic_Personnel.
  m.NumeroPublic = LireParGenreInternet<TypeGenreInternetPublic>(
      *this, s.GenrePublic, -1, KInternetPublicsEvenement, s.IdentPublic, true, {}, e);
}

void TNetInternetRelationEvenementPublic::ApresConversionVersNet(
    const TypeInternetRelationEvenementPublic& m, TypeNetInternetRelationEvenementPublic& s,
    IPtr<IErreur>& e, uint32_t, int32_t) {
  // An audience whose kind is outside the five is written with Ident 0 and without an error.
  s.IdentPublic = EcrireParGenreInternet<TypeGenreInternetPublic>(
      *this, m.GenrePublic, -1, KInternetPublicsEvenement, m.NumeroPublic, true, {}, e);
}

// --- INTERNETEVENEMENT.

void TNetInternetEvenement::ApresConversionDepuisNet(const TypeNetInternetEvenement& s,
                                                     TypeInternetEvenement& m, IPtr<IErreur>& e,
                                                     int32_t) {
  // The author is a required reference, unless the author kind is the administration, which has no
  // individual.
  m.NumeroIndividu =
      LireAuteurInternet(*this, s.GenreIndividu, KInternetAuteursEvenement, s.IdentIndividu, e);
  // The resource is optional, hence the false. GIE_Autres gives 0 quietly, class councils and
  // meetings are looked up in their own tables, and another kind is reported with the agenda text.
  m.NumeroRessourceAgenda = LireParGenreInternet<TypeGenreInternetEvenement>(
      *this, s.Genre, GIE_Autres, KInternetRessourcesAgenda, s.IdentRessourceAgenda, false,
      Charger(RS_InternetRessourceAgendaInexistante), e);
}

void TNetInternetEvenement::ApresConversionVersNet(const TypeInternetEvenement& m,
                                                   TypeNetInternetEvenement& s, IPtr<IErreur>& e,
                                                   uint32_t, int32_t) {
  s.IdentIndividu =
      EcrireAuteurInternet(*this, m.GenreIndividu, KInternetAuteursEvenement, m.NumeroIndividu, e);
  // Chooses the table by the memory record's event kind, so Genre and NumeroRessourceAgenda must
  // agree before writing.
  s.IdentRessourceAgenda = EcrireParGenreInternet<TypeGenreInternetEvenement>(
      *this, m.Genre, GIE_Autres, KInternetRessourcesAgenda, m.NumeroRessourceAgenda, false,
      Charger(RS_InternetRessourceAgendaInexistante), e);
}

// Translates the author but does not touch NumeroRessourceAgenda, which keeps the value it had
// before this call.
void TNetInternetEvenementAvant24_0_0::ApresConversionDepuisNet(
    const TypeNetInternetEvenementAvant24_0_0& s, TypeInternetEvenement& m, IPtr<IErreur>& e,
    int32_t) {
  m.NumeroIndividu =
      LireAuteurInternet(*this, s.GenreIndividu, KInternetAuteursEvenement, s.IdentIndividu, e);
}

void TNetInternetEvenementAvant21_0_0::ConvertirEnMemoire(const void* AStocke, void* AMemoire,
                                                          IPtr<IErreur>& e, int32_t AMode) {
  // In mode 2 the stored record is not read, so AStocke may hold anything. The memory record, if
  // there is one, receives just the fixed values set below.
  if (AMode == 2) {
    // The empty braces are enough because that method ignores its stored argument. AMemoire must
    // point to a TypeInternetEvenement, as the cast is not checked.
    if (AMemoire)
      ApresConversionDepuisNet({}, *static_cast<TypeInternetEvenement*>(AMemoire), e, AMode);
    return;
  }
  TFormeStockeeAncienne::ConvertirEnMemoire(AStocke, AMemoire, e, AMode);
}

void TNetInternetEvenementAvant21_0_0::ApresConversionDepuisNet(
    const TypeNetInternetEvenementAvant21_0_0&, TypeInternetEvenement& m, IPtr<IErreur>&, int32_t) {
  // The event is attributed to the administration. The number must then be 0, in line with the
  // rule that this kind has no individual.
  m.GenreIndividu = GIA_Administratif;
  m.NumeroIndividu = 0;
  m.Verrouille = false;
}

// --- INTERNETINFOSDIVERSES.

namespace {

// A template because the current and the older stored records are different types that both have a
// GenreReponse field.
template <class TNet>
void LireGenreReponseInternet(TNetXi& f, const TNet& s, TypeInternetInfosDiverses& m,
                              IPtr<IErreur>& e) {
  // With 4 known values, 3 is converted and 4 is reported. A refused value leaves m.GenreReponse
  // as it was, and the caller goes on with the author.
  if (s.GenreReponse < NombreValeursEnum<TypeGenreReponseInternetInfosDiverses>())
    m.GenreReponse = static_cast<TypeGenreReponseInternetInfosDiverses>(s.GenreReponse);
  else
    f.ErreurConversionLecture(e, Format(RS_InternetGenreReponseHorsLimites,
                                        {UString(u"GenreReponse"), int64_t{s.GenreReponse}}));
}

}  // namespace

// The two steps are independent: a bad answer kind does not prevent the author from being
// translated, and each can add its own error.
void TNetInternetInfosDiverses::ApresConversionDepuisNet(const TypeNetInternetInfosDiverses& s,
                                                         TypeInternetInfosDiverses& m,
                                                         IPtr<IErreur>& e, int32_t) {
  LireGenreReponseInternet(*this, s, m, e);
  m.NumeroIndividu =
      LireAuteurInternet(*this, s.GenreIndividu, KInternetAuteursActualite, s.IdentIndividu, e);
}

void TNetInternetInfosDiverses::ApresConversionVersNet(const TypeInternetInfosDiverses& m,
                                                       TypeNetInternetInfosDiverses& s,
                                                       IPtr<IErreur>& e, uint32_t, int32_t) {
  // Written as a plain number; LireGenreReponseInternet checks it against the enumeration when it
  // is read back.
  s.GenreReponse = static_cast<uint32_t>(m.GenreReponse);
  s.IdentIndividu =
      EcrireAuteurInternet(*this, m.GenreIndividu, KInternetAuteursActualite, m.NumeroIndividu, e);
}

// Takes the answer kind from the file, then attributes the item to the administration with number
// 0, as the oldest event form does.
void TNetInternetInfosDiversesNebrixAvant21_0_0::ApresConversionDepuisNet(
    const TypeNetInternetInfosDiversesNebrixAvant21_0_0& s, TypeInternetInfosDiverses& m,
    IPtr<IErreur>& e, int32_t) {
  LireGenreReponseInternet(*this, s, m, e);
  m.GenreIndividu = GIA_Administratif;
  m.NumeroIndividu = 0;
}

// --- Look-ups.

TXiClientServeur_* TableDuGenreInternetEvenement(TBaseXi* ABase,
                                                 TypeGenreInternetEvenement AGenre) {
  return TableDeGenre(ABase, InfoType<TypeGenreInternetEvenement>(), AGenre);
}

IPtr<IServiceInternetCategorie> GetServiceInternetCategorie(const TBaseXi* ABase) {
  // The result can be null, and the category manager tests it before each use.
  return ServiceRecense<IServiceInternetCategorie>(ABase);
}

// --- Initial records.

const TInternetCategoriePredefinie KInternetCategoriesPredefinies[4] = {
    {OCIC_Pre_Sorties, u"Sorties", u"ActualiteSortie"},
    {OCIC_Pre_EvenementsSportifs, u"Sports", u"ActualiteSport"},
    {OCIC_Pre_EvenementsArtistiques, u"Arts", u"ActualiteArts"},
    {OCIC_Pre_Divers, u"Divers", u"ActualiteDivers"},
};

// The origin identifies the outcome and the label is the reference text: the manager restores it
// when it differs, so editing a label here also changes existing records.
const TIssueInterventionInfirmeriePredefinie KIssuesInterventionInfirmeriePredefinies[3] = {
    {OCIII_Pre_RetourEnClasse, u"Retour en classe"},
    {OCIII_Pre_Hospitalisation, u"Hospitalisation"},
    {OCIII_Pre_RetourDomicile, u"Retour au domicile"},
};

namespace {

// Reads the records by rank, from 1, and returns the number of the first one that meets the
// condition, or 0. Unreadable records are skipped. Each call may go through the whole table, which
// suits the short predefined lists.
template <class T, class F>
uint32_t ChercherArticleInternet(TXiClientServeur<T>* t, F ACondition) {
  T r;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    if (t->Lire(n, r) && ACondition(r)) return n;
  }
  return 0;
}

// The product of the file base that declared ATable (none: not declared).
TypeProduitCorvalis ProduitDeTableInternet(TXiClientServeur_* ATable) {
  // Goes from the table to its stored form, then to the file base that owns it. A null or a failed
  // cast at one step ends in PCV_NONASSIGNE, which keeps the product test below from matching.
  auto* f = ATable ? dynamic_cast<TNetXi*>(ATable->GetPersistance()) : nullptr;
  auto* b = f ? dynamic_cast<TNetBase*>(f->GetOwner()) : nullptr;
  return b ? b->GetProduit() : PCV_NONASSIGNE;
}

// Finds each predefined category by origin, then by name, and creates it if both fail; then it
// marks the origin and may add a picture.
class TGestionnaireArticlesInitiauxInternetCategorie : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiInternetCategorie* t = FBaseXiSco->XiInternetCategorie();
    if (!t) return;
    // The pictures go only to a new school base of the first product.
    const bool LAvecImages =
        ProduitDeTableInternet(t) == PCV_NEBRIX && FBaseXiSco->GenreBase() == 0;
    for (const TInternetCategoriePredefinie& p : KInternetCategoriesPredefinies) {
      uint32_t n = ChercherArticleInternet(
          t, [&](const TypeInternetCategorie& r) { return r.OrigineCreation == p.Origine; });
      // A search-only run stops here for each category, so it creates and changes nothing.
      if (ARechercheSeule) continue;
      try {
        // Adopts a category that already has the name: an existing "Sports" takes the predefined
        // origin in the steps below instead of getting a twin.
        if (n == 0)
          n = ChercherArticleInternet(
              t, [&](const TypeInternetCategorie& r) { return r.Nom == p.Nom; });
        // Creer receives n to return the new number. Without the service n stays 0, and the test
        // below moves on to the next category.
        if (n == 0)
          if (IPtr<IServiceInternetCategorie> s = GetServiceInternetCategorie(FBaseXiSco))
            s->Creer(p.Nom, true, true, n);
        TypeInternetCategorie r;
        // The record is read again because it may have just been created or found by name, and its
        // origin and picture are needed next.
        if (n == 0 || !t->Lire(n, r)) continue;
        // Must come before the picture is added: Modifier writes back the whole record read above,
        // with the picture number it had then. The test also spares a write when the origin is
        // already right.
        if (r.OrigineCreation != p.Origine) {
          r.OrigineCreation = p.Origine;
          t->Modifier(n, r);
        }
        // A category that already has a picture keeps it.
        if (LAvecImages && r.NumeroFichierExterne == 0)
          if (IPtr<IServiceInternetCategorie> s = GetServiceInternetCategorie(FBaseXiSco)) {
            // The image bytes are copied into a local stream, which must stay alive until
            // CreerImage returns because the call receives its address.
            TFluxSerialisable f;
            const std::vector<uint8_t> LOctets = ImageJPEGIntegree(p.Image);
            f.Octets().assign(LOctets.begin(), LOctets.end());
            const TFluxSerialisable* LImage = &f;
            s->CreerImage(n, LImage);
          }
      } catch (...) {
        // Caught for each category, so a failure on "Sports" still lets "Arts" and "Divers" be
        // handled.
        TracerEchecArticleInitial(t, p.Origine, MessageDe(std::current_exception(), u"?"));
      }
    }
  }
};

// Written directly into the memory table: a relabelled outcome gets its
// label back, a missing one is made.
class TGestionnaireArticlesInitiauxIssueInterventionInfirmerie
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiIssueInterventionInfirmerie* t = FBaseXiSco->XiIssueInterventionInfirmerie();
    // Nothing is registered with the table here, so a search-only run has no work to do.
    if (!t || ARechercheSeule) return;
    for (const TIssueInterventionInfirmeriePredefinie& p :
         KIssuesInterventionInfirmeriePredefinies) {
      try {
        // Matched by origin alone. Unlike a category, an outcome with the right label but another
        // origin is not adopted, and the predefined one is created beside it.
        const uint32_t n =
            ChercherArticleInternet(t, [&](const TypeIssueInterventionInfirmerie& r) {
              return r.OrigineCreation == p.Origine;
            });
        TypeIssueInterventionInfirmerie r;
        if (n != 0 && t->Lire(n, r)) {
          // No write is made when the label is already right, so a repeated run leaves the table
          // unchanged.
          if (r.Libelle == p.Libelle) continue;
          r.Libelle = p.Libelle;
          t->Modifier(n, r);
          continue;
        }
        // The defaults are loaded over the whole record first; the origin and label must be set
        // afterwards or they would be lost. The origin is what the next run will search for.
        t->ValeursParDefaut(r);
        r.OrigineCreation = p.Origine;
        r.Libelle = p.Libelle;
        t->CreerArticle(r);
      } catch (...) {
        TracerEchecArticleInitial(t, p.Origine, MessageDe(std::current_exception(), u"?"));
      }
    }
  }
};

// Wraps the construction in a plain function whose address can be stored as the Createur of a
// declaration.
template <class TGestionnaire>
IPtr<IGestionnaireArticlesInitiaux> CreerGestionnaireInternet(TBaseXi* b) {
  return Nouveau<TGestionnaire>(b);
}

// Default-built, unlike the constants below; the declarations pass it where a product has no
// particular starting version.
const TypeVersion KInternetToujours;
const TypeVersion KInternet11{11, 0, 0, 0};
const TypeVersion KInternet12{12, 0, 0, 0};
const TypeVersion KInternet16{16, 0, 0, 0};
const TypeVersion KInternet20{20, 0, 0, 0};
const TypeVersion KInternet24{24, 0, 0, 0};

}  // namespace

// --- Declarations.

const TDeclarationTableStockee& DeclarationInternetAliment() {
  // Each declaration in this unit is a local static, built on the first call and kept until the
  // program ends, so its address can be held in a list.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"INTERNETALIMENT", &TXiInternetAliment::ClasseStatique(),
                    &ConstruireForme<TNetInternetAliment>,
                    DepuisProduits(KInternet20, KInternet16, KInternetToujours));
  return d;
}

const TDeclarationTableStockee& DeclarationInternetCategorie() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"INTERNETCATEGORIE", &TXiInternetCategorie::ClasseStatique(),
                      &ConstruireForme<TNetInternetCategorie>,
                      DepuisProduits(KInternet20, KInternet20, KInternetToujours));
    // Gives the table its manager, without which the four predefined categories would not be
    // supplied.
    r.Createur = &CreerGestionnaireInternet<TGestionnaireArticlesInitiauxInternetCategorie>;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationInternetEnumere() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"INTERNETENUMERE", &TXiInternetEnumere::ClasseStatique(),
                    &ConstruireForme<TNetInternetEnumere>,
                    DepuisProduits(KInternet20, KInternet16, KInternetToujours));
  return d;
}

const TDeclarationTableStockee& DeclarationInternetEvenement() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"INTERNETEVENEMENT", &TXiInternetEvenement::ClasseStatique(),
                      &ConstruireForme<TNetInternetEvenement>,
                      DepuisProduits(KInternet20, KInternet16, KInternetToujours));
    // Listed by rising version: 20 is below both bounds and belongs to the first form, while 22 is
    // below the second alone. From 24 on, the current form applies.
    r.FormesAnciennes = {{TypeVersion{21}, &ConstruireForme<TNetInternetEvenementAvant21_0_0>},
                         {TypeVersion{24}, &ConstruireForme<TNetInternetEvenementAvant24_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationInternetInfosDiverses() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"INTERNETINFOSDIVERSES", &TXiInternetInfosDiverses::ClasseStatique(),
                      &ConstruireForme<TNetInternetInfosDiverses>,
                      DepuisProduits(KInternet20, KInternet20, KInternetToujours));
    // Files below 21 have no author to translate; this form supplies the administrative one.
    r.FormesAnciennes = {
        {TypeVersion{21}, &ConstruireForme<TNetInternetInfosDiversesNebrixAvant21_0_0>}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationInternetListeReponse() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"INTERNETLISTEREPONSE", &TXiInternetListeReponse::ClasseStatique(),
                    &ConstruireForme<TNetInternetListeReponse>,
                    DepuisProduits(KInternet20, KInternet16, KInternetToujours));
  return d;
}

const TDeclarationTableStockee& DeclarationInternetRelationActualiteDocJointEtablissement() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT",
                    &TXiInternetRelationActualiteDocJointEtablissement::ClasseStatique(),
                    &ConstruireForme<TNetInternetRelationActualiteDocJointEtablissement>,
                    DepuisProduits(KInternet20, KInternet20, KInternet12));
  return d;
}

const TDeclarationTableStockee& DeclarationInternetRelationActualitePublic() {
  // This table and the event audiences start at version 11 for the last product, one version
  // before the two attachment tables, which start at 12.
  static const TDeclarationTableStockee d = DeclarerTable(
      u"INTERNETRELATIONACTUALITEPUBLIC", &TXiInternetRelationActualitePublic::ClasseStatique(),
      &ConstruireForme<TNetInternetRelationActualitePublic>,
      DepuisProduits(KInternet20, KInternet20, KInternet11));
  return d;
}

const TDeclarationTableStockee& DeclarationInternetRelationEvenementDocJointEtablissement() {
  // The table name is spelled out in full and, like the others, identifies the table in the file;
  // it must not change if existing files are to be read.
  static const TDeclarationTableStockee d =
      DeclarerTable(u"INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT",
                    &TXiInternetRelationEvenementDocJointEtablissement::ClasseStatique(),
                    &ConstruireForme<TNetInternetRelationEvenementDocJointEtablissement>,
                    DepuisProduits(KInternet20, KInternet20, KInternet12));
  return d;
}

const TDeclarationTableStockee& DeclarationInternetRelationEvenementPublic() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"INTERNETRELATIONEVENEMENTPUBLIC", &TXiInternetRelationEvenementPublic::ClasseStatique(),
      &ConstruireForme<TNetInternetRelationEvenementPublic>,
      DepuisProduits(KInternet20, KInternet20, KInternet11));
  return d;
}

const TDeclarationTableStockee& DeclarationInternetRelationRepasAliment() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"INTERNETRELATIONREPASALIMENT", &TXiInternetRelationRepasAliment::ClasseStatique(),
      &ConstruireForme<TNetInternetRelationRepasAliment>,
      DepuisProduits(KInternet20, KInternet16, KInternetToujours));
  return d;
}

const TDeclarationTableStockee& DeclarationInternetRepas() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"INTERNETREPAS", &TXiInternetRepas::ClasseStatique(), &ConstruireForme<TNetInternetRepas>,
      DepuisProduits(KInternet20, KInternet16, KInternetToujours));
  return d;
}

const TDeclarationTableStockee& DeclarationInternetReponseQuest() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"INTERNETREPONSEQUEST", &TXiInternetReponseQuest::ClasseStatique(),
                    &ConstruireForme<TNetInternetReponseQuest>,
                    DepuisProduits(KInternet20, KInternet20, KInternetToujours));
  return d;
}

const TDeclarationTableStockee& DeclarationIssueInterventionInfirmerie() {
  static const TDeclarationTableStockee d = [] {
    // The one declaration here with four versions, all of them 24, where the others give three.
    TDeclarationTableStockee r = DeclarerTable(
        u"ISSUEINTERVENTIONINFIRMERIE", &TXiIssueInterventionInfirmerie::ClasseStatique(),
        &ConstruireForme<TNetIssueInterventionInfirmerie>,
        DepuisProduits(KInternet24, KInternet24, KInternet24, KInternet24));
    // Supplies the three standard outcomes when they are missing and restores their labels.
    r.Createur =
        &CreerGestionnaireInternet<TGestionnaireArticlesInitiauxIssueInterventionInfirmerie>;
    return r;
  }();
  return d;
}

void AjouterDeclarationsInternet(std::vector<const TDeclarationTableStockee*>& AListe) {
  // Calls each declaration function, so all of them are built by the time the loop starts. A new
  // table must be added to this list as well as declared, or it will not reach AListe.
  for (const TDeclarationTableStockee* d :
       {&DeclarationInternetAliment(), &DeclarationInternetCategorie(),
        &DeclarationInternetEnumere(), &DeclarationInternetEvenement(),
        &DeclarationInternetInfosDiverses(), &DeclarationInternetListeReponse(),
        &DeclarationInternetRelationActualiteDocJointEtablissement(),
        &DeclarationInternetRelationActualitePublic(),
        &DeclarationInternetRelationEvenementDocJointEtablissement(),
        &DeclarationInternetRelationEvenementPublic(), &DeclarationInternetRelationRepasAliment(),
        &DeclarationInternetRepas(), &DeclarationInternetReponseQuest(),
        &DeclarationIssueInterventionInfirmerie()})
    AListe.push_back(d);
}

}  // namespace tessaron
