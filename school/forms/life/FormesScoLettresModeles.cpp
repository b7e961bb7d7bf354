// Stored forms of letters, letter and mail templates, places of pupil files,
// first languages, internship supervisors, contact media, notes on pupils,
// trades and orientation models.
#include "school/forms/life/FormesScoLettresModeles.h"

#include <cstdint>
#include <vector>

#include "database/XiCS.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/forms/core/TraductionReferences.h"
#include "school/forms/life/FormesScoLettresModelesInternes.h"
#include "school/interfaces/core/SousEnregistrementsStockes.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoCourriers.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Entete.h"

namespace tessaron {

// Converts records of letters, templates, pupil files, supervisors, pupil notes and orientation
// models between their stored form and their memory form, and declares the tables that use those
// forms. On reading, the hooks check stored integers against the matching enumeration, then turn
// stored identifiers into record numbers; on writing they go the other way. A value that fails the
// check is reported through the error object while the remaining fields are still converted. Some
// older forms also hand work to an action that the table's post-read hook has attached beforehand,
// and that action reads the record back and modifies it. The declarations are function-local
// statics, built on first use and gathered into one list at the end.
TS_RESOURCESTRING(RS_ValeurHorsLimitesLettre, u"%s : valeur hors limites %d");
TS_RESOURCESTRING(RS_GenreAuteurMemoEleveInexistant, u"Genre individu inexistant");

namespace lettres_modeles {

// Accepts 0 to ANombre - 1: with ANombre = 5, 4 passes while 5 and -1 are reported with the field
// name and the value. AResultat is untouched on refusal, so callers must test the return value
// before using it. The result is one byte, which suits enumerations of at most 256 values.
bool EnumerationDepuisEntier(TNetXi& AForme, const char16_t* AChamp, int64_t AValeur,
                             size_t ANombre, IPtr<IErreur>& e, uint8_t& AResultat) {
  // The sign test comes first because the cast would turn a negative value into a huge unsigned
  // one. After it, the comparison with the size_t count is between unsigned values.
  if (AValeur >= 0 && static_cast<uint64_t>(AValeur) < ANombre) {
    AResultat = static_cast<uint8_t>(AValeur);
    return true;
  }
  AForme.ErreurConversionLecture(e, Format(RS_ValeurHorsLimitesLettre, {UString(AChamp), AValeur}));
  return false;
}

uint32_t OptionsVisibiliteEnCardinal(const TypeOptionsVisibiliteMessage& AOptions) {
  return AOptions.Octets()[0];
}

TypeOptionsVisibiliteMessage OptionsVisibiliteDepuisCardinal(uint32_t AValeur) {
  TypeOptionsVisibiliteMessage r;
  // Rebuilds the set bit by bit, bit v standing for the option of ordinal v; bits outside the
  // range OVM_Administrateur to OVM_VS are dropped. The shift binds tighter than the mask: for a
  // value of 4 and v = 2, 4 >> 2 & 1 gives 1 and the option is included.
  for (int v = OVM_Administrateur; v <= OVM_VS; ++v)
    if (AValeur >> v & 1) r.Inclure(static_cast<TypeOptionVisibiliteMessage>(v));
  return r;
}

}  // namespace lettres_modeles

// Finds the table that holds the individuals of a kind, since a letter's recipient or target can
// live in several tables. Takes a plain integer so that a stored, unchecked value can be passed
// directly. Returns null without a base or for a kind not listed here, and callers must test for
// it.
TXiClientServeur_* TableDeGenreIndividu(TBaseXi* ABase, int32_t AGenre) {
  if (!ABase) return nullptr;
  const TClasse* c = nullptr;
  switch (AGenre) {
    case GI_Professeur:
      c = &TXiProfesseur::ClasseStatique();
      break;
    case GI_Responsable:
      c = &TXiResponsable::ClasseStatique();
      break;
    case GI_Eleve:
      c = &TXiEleve::ClasseStatique();
      break;
    case GI_Personnel:
      c = &TXiPersonnel::ClasseStatique();
      break;
    // Both kinds share one table, so an identifier of either is translated against the same
    // records.
    case GI_MaitreDeStage:
    case GI_PersonnelEntreprise:
      c = &TXiMaitreDeStage::ClasseStatique();
      break;
    case GI_IPR:
      c = &TXiInspecteurPedagogique::ClasseStatique();
      break;
    case GI_ResponsableEntreprise:
      c = &TXiEntreprise::ClasseStatique();
      break;
    default:
      return nullptr;
  }
  return ABase->GetTableDeClasse(*c);
}

// --- LETTREENVOYEE.

void TNetLettreEnvoyeeCP::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Declares the links whose target table is fixed. The recipient and the target are absent
  // because their table depends on the kind held in the record; TNetLettreEnvoyee translates them
  // itself.
  r.push_back({.ChampIdent = u"IdentFichierExterne",
               .ChampNumero = u"NumeroFichierExterne",
               .Cible = &TXiFichierExterne::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentLettreType",
               .ChampNumero = u"NumeroLettreType",
               .Cible = &TXiLettreType::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentEntete",
               .ChampNumero = u"NumeroEntete",
               .Cible = &TXiEntete::ClasseStatique()});
}

void TNetLettreEnvoyeeCP::ApresConversionDepuisNet(const TypeNetLettreEnvoyeeCP& s,
                                                   TypeLettreEnvoyee& m, IPtr<IErreur>& e,
                                                   int32_t) {
  // One variable serves the three checks in turn. It is read only in the branch where the check
  // succeeded, so a refused field keeps the value it had in m and does not inherit the previous
  // one.
  uint8_t v = 0;
  if (lettres_modeles::EnumerationDepuisEntier(*this, u"_GenreDestinataire", s.GenreDestinataire,
                                               NombreValeursEnum<TypeGenreIndividu>(), e, v))
    m.GenreDestinataire = static_cast<TypeGenreIndividu>(v);
  if (lettres_modeles::EnumerationDepuisEntier(*this, u"_GenreCible", s.GenreCible,
                                               NombreValeursEnum<TypeGenreIndividu>(), e, v))
    m.GenreCible = static_cast<TypeGenreIndividu>(v);
  if (lettres_modeles::EnumerationDepuisEntier(*this, u"_Categorie", s.Categorie,
                                               NombreValeursEnum<TypeCategorieMessage>(), e, v))
    m.Categorie = static_cast<TypeCategorieMessage>(v);
}

void TNetLettreEnvoyeeCP::ApresConversionVersNet(const TypeLettreEnvoyee& m,
                                                 TypeNetLettreEnvoyeeCP& s, IPtr<IErreur>&,
                                                 uint32_t, int32_t) {
  // Enumerations widen to the stored integers without a check; the range test is needed only on
  // the way in.
  s.GenreDestinataire = m.GenreDestinataire;
  s.GenreCible = m.GenreCible;
  s.Categorie = m.Categorie;
}

// Extends the base conversion with the two links whose table depends on the kind. The kind is
// taken from the stored record s, not from m: if the check refused it, m still holds an older
// kind, which would select the wrong table. An out-of-range kind matches no case of
// TableDeGenreIndividu, so the number is then left alone.
void TNetLettreEnvoyee::ApresConversionDepuisNet(const TypeNetLettreEnvoyeeCP& s,
                                                 TypeLettreEnvoyee& m, IPtr<IErreur>& e,
                                                 int32_t AMode) {
  TNetLettreEnvoyeeCP::ApresConversionDepuisNet(s, m, e, AMode);
  // A kind without table keeps the memory number as it is.
  if (TXiClientServeur_* t = TableDeGenreIndividu(GetBase(), s.GenreDestinataire))
    m.NumeroDestinataire = TraduireIdentEnNumero(t, s.IdentDestinataire, false, GetTable(), e);
  if (TXiClientServeur_* t = TableDeGenreIndividu(GetBase(), s.GenreCible))
    m.NumeroCible = TraduireIdentEnNumero(t, s.IdentCible, false, GetTable(), e);
}

// Mirror of the reading hook, with one difference: a kind without table stores identifier 0,
// whereas reading such a kind leaves the memory number unchanged. A number held under such a kind
// is therefore not carried through the stored form.
void TNetLettreEnvoyee::ApresConversionVersNet(const TypeLettreEnvoyee& m,
                                               TypeNetLettreEnvoyeeCP& s, IPtr<IErreur>& e,
                                               uint32_t ANumero, int32_t AMode) {
  TNetLettreEnvoyeeCP::ApresConversionVersNet(m, s, e, ANumero, AMode);
  TXiClientServeur_* t = TableDeGenreIndividu(GetBase(), m.GenreDestinataire);
  s.IdentDestinataire =
      t ? TraduireNumeroEnIdent(t, m.NumeroDestinataire, false, GetTable(), e) : 0;
  // The variable is reassigned because recipient and target may be of different kinds, for
  // instance a letter sent to a guardian about a pupil.
  t = TableDeGenreIndividu(GetBase(), m.GenreCible);
  s.IdentCible = t ? TraduireNumeroEnIdent(t, m.NumeroCible, false, GetTable(), e) : 0;
}

// --- LETTRETYPE.

void ReferencesLettreType(std::vector<TReferenceStockee>& r) {
  r.push_back({.ChampIdent = u"IdentFichierExterne",
               .ChampNumero = u"NumeroFichierExterne",
               .Cible = &TXiFichierExterne::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentEntete",
               .ChampNumero = u"NumeroEntete",
               .Cible = &TXiEntete::ClasseStatique()});
}

// Shared by several stored forms of the letter template, which is why the form comes in as a
// parameter: it is needed to report a refused value. Each of the four enumerations is checked
// separately, so one bad field does not stop the others from being converted.
void LettreTypeDepuisNet(TNetXi& f, const TypeNetLettreTypeCP& s, TypeLettreType& m,
                         IPtr<IErreur>& e) {
  uint8_t v = 0;
  if (lettres_modeles::EnumerationDepuisEntier(f, u"_OrigineCreation", s.OrigineCreation,
                                               NombreValeursEnum<TypeOrigineCreationLettreType>(),
                                               e, v))
    m.OrigineCreation = static_cast<TypeOrigineCreationLettreType>(v);
  if (lettres_modeles::EnumerationDepuisEntier(f, u"_Categorie", s.Categorie,
                                               NombreValeursEnum<TypeCategorieMessage>(), e, v))
    m.Categorie = static_cast<TypeCategorieMessage>(v);
  if (lettres_modeles::EnumerationDepuisEntier(f, u"_GenreDestinataire", s.GenreDestinataire,
                                               NombreValeursEnum<TypeGenreIndividu>(), e, v))
    m.GenreDestinataire = static_cast<TypeGenreIndividu>(v);
  if (lettres_modeles::EnumerationDepuisEntier(f, u"_GenreCible", s.GenreCible,
                                               NombreValeursEnum<TypeGenreIndividu>(), e, v))
    m.GenreCible = static_cast<TypeGenreIndividu>(v);
  m.OptionsVisibilite = lettres_modeles::OptionsVisibiliteDepuisCardinal(s.OptionsVisibilite);
  // Set on every read and not written back by LettreTypeVersNet: it describes the memory record,
  // not the stored one.
  m.EstExtrait = true;
}

void LettreTypeVersNet(const TypeLettreType& m, TypeNetLettreTypeCP& s) {
  s.OrigineCreation = m.OrigineCreation;
  s.Categorie = m.Categorie;
  s.GenreDestinataire = m.GenreDestinataire;
  s.GenreCible = m.GenreCible;
  s.OptionsVisibilite = lettres_modeles::OptionsVisibiliteEnCardinal(m.OptionsVisibilite);
}

void TNetLettreTypeQRVAvant23_0_0::ApresConversionDepuisNet(
    const TypeNetLettreTypeQRVAvant23_0_0& s, TypeLettreType& m, IPtr<IErreur>& e, int32_t) {
  LettreTypeDepuisNet(*this, s, m, e);
  // The action is supplied by the post-read hook in DeclarationLettreType. That hook returns early
  // when the form has no base, which leaves no action to activate, hence the test.
  if (FAction) FAction->Activer();
}

void TNetLettreTypeSCOAvant24_0_0::ApresConversionDepuisNet(
    const TypeNetLettreTypeSCOAvant24_0_0& s, TypeLettreType& m, IPtr<IErreur>& e, int32_t) {
  LettreTypeDepuisNet(*this, s, m, e);
  // Must follow the common conversion, which fills OrigineCreation. The product set is compared as
  // a whole: a template for PCV_KIV alone changes origin, while one for PCV_KIV and another
  // product keeps OCLT_Pre_ProfMotDePasse.
  if (m.OrigineCreation == OCLT_Pre_ProfMotDePasse &&
      m.ProduitsUtilisateurs == TypeProduitsMessage{PCV_KIV})
    m.OrigineCreation = OCLT_Pre_ProfMotDePasseKIV;
}

namespace lettres_modeles {

// Works on its own copy of the string, so the caller's label is unchanged. Only A to Z are
// lowered: "Mot de Passe" becomes "mot de passe", but an accented capital stays as it is.
UString MinusculesAscii(UString s) {
  for (char16_t& c : s)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return s;
}

}  // namespace lettres_modeles

TS_RESOURCESTRING(RS_LettreTypeSiteInternet, u"Site internet");
TS_RESOURCESTRING(RS_LettreTypeMotDePasse, u"Mot de passe");
TS_RESOURCESTRING(RS_LettreTypeEspaceParents, u"Espace Parents");
TS_RESOURCESTRING(RS_LettreTypeEspaceProfesseurs, u"Espace Professeurs");

// Renames two former initial labels in the record ANumero: "Site internet" becomes "Espace
// Parents" and "Mot de passe" becomes "Espace Professeurs". It works on the table and not on the
// stored form, so the record must already be readable there. A missing base, a missing table or a
// failed read ends it without a change or an error.
void TActionRennomageLibelleArticleInitiaux::Executer(uint32_t ANumero, IPtr<IErreur>&) {
  TXiLettreType* t = FBaseXiSco ? FBaseXiSco->XiLettreType() : nullptr;
  TypeLettreType r;
  if (!t || !t->Lire(ANumero, r)) return;
  // Both sides of the comparison go through the same lowering, so "SITE INTERNET" matches too. The
  // whole label must be equal; "Site internet 2" is not renamed.
  const UString l = lettres_modeles::MinusculesAscii(r.Libelle);
  if (l == lettres_modeles::MinusculesAscii(Charger(RS_LettreTypeSiteInternet)))
    r.Libelle = Charger(RS_LettreTypeEspaceParents);
  else if (l == lettres_modeles::MinusculesAscii(Charger(RS_LettreTypeMotDePasse)))
    r.Libelle = Charger(RS_LettreTypeEspaceProfesseurs);
  else
    return;
  // Reached only after a rename, because the last branch returns. Records with other labels are
  // thus not modified for nothing.
  t->Modifier(ANumero, r);
}

// --- MAILTYPE.

void TNetMailTypeCP::ApresConversionDepuisNet(const TypeNetMailTypeCP& s, TypeMailType& m,
                                              IPtr<IErreur>& e, int32_t) {
  m.OrigineCreation = s.OrigineCreation;
  uint8_t v = 0;
  // A refused category leaves m.Categorie as it was; the visibility options below are still
  // converted.
  if (lettres_modeles::EnumerationDepuisEntier(*this, u"_Categorie", s.Categorie,
                                               NombreValeursEnum<TypeCategorieMessage>(), e, v))
    m.Categorie = static_cast<TypeCategorieMessage>(v);
  m.OptionsVisibilite = lettres_modeles::OptionsVisibiliteDepuisCardinal(s.OptionsVisibilite);
}

void TNetMailTypeCP::ApresConversionVersNet(const TypeMailType& m, TypeNetMailTypeCP& s,
                                            IPtr<IErreur>&, uint32_t, int32_t) {
  s.OrigineCreation = m.OrigineCreation;
  s.Categorie = m.Categorie;
  s.OptionsVisibilite = lettres_modeles::OptionsVisibiliteEnCardinal(m.OptionsVisibilite);
}

// --- LIEUDOSSIER.

void TNetLieuDossier::ApresConversionDepuisNet(const TypeNetLieuDossier& s, TypeLieuDossier& m,
                                               IPtr<IErreur>& e, int32_t) {
  // The low byte of each Cardinal; a value outside the enumeration is refused.
  uint8_t v = 0;
  // Masking comes before the range check, so high bits cannot cause a refusal: 0x103 is tested as
  // 3. The masked value lies between 0 and 255, which leaves the upper bound as the only one that
  // can fail.
  if (lettres_modeles::EnumerationDepuisEntier(*this, u"OrigineCreation", s.OrigineCreation & 0xFF,
                                               NombreValeursEnum<TypeOrigineCreationLieuDossier>(),
                                               e, v))
    m.OrigineCreation = static_cast<TypeOrigineCreationLieuDossier>(v);
  if (lettres_modeles::EnumerationDepuisEntier(*this, u"GenreLieu", s.GenreLieu & 0xFF,
                                               NombreValeursEnum<TypeGenreLieuDossier>(), e, v))
    m.GenreLieu = static_cast<TypeGenreLieuDossier>(v);
}

// --- MAITREDESTAGE.

void ReferencesMaitreDeStage(std::vector<TReferenceStockee>& r) {
  // Three separate links point into this one table. The first two are marked mandatory and the CAS
  // one is not, so a supervisor may lack the latter.
  const TClasse* LAuth = &TXiAuthentifiant::ClasseStatique();
  r.push_back({.ChampIdent = u"IdentAuthentifiant",
               .ChampNumero = u"NumeroAuthentifiant",
               .Cible = LAuth,
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentAuthentifiantENT",
               .ChampNumero = u"NumeroAuthentifiantENT",
               .Cible = LAuth,
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentAuthentifiantCAS",
               .ChampNumero = u"NumeroAuthentifiantCAS",
               .Cible = LAuth});
  r.push_back({.ChampIdent = u"IdentCivilite",
               .ChampNumero = u"NumeroCivilite",
               .Cible = &TXiCivilite::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentCoordonnees",
               .ChampNumero = u"NumeroCoordonnees",
               .Cible = &TXiCoordonnees::ClasseStatique()});
  r.push_back({.ChampIdent = u"IdentEntreprise",
               .ChampNumero = u"NumeroEntreprise",
               .Cible = &TXiEntreprise::ClasseStatique(),
               .Obligatoire = true});
  r.push_back({.ChampIdent = u"IdentFonctionEntreprise",
               .ChampNumero = u"NumeroFonctionEntreprise",
               .Cible = &TXiFonctionEntreprise::ClasseStatique()});
}

// --- MEMOELEVE.

void TNetMemoEleve::DeclarerReferences(std::vector<TReferenceStockee>& r) {
  // Only the pupil is declared here. The author of the note may belong to one of several tables,
  // so the conversion hooks resolve it from the stored kind.
  r.push_back({.ChampIdent = u"IdentEleve",
               .ChampNumero = u"NumeroEleve",
               .Cible = &TXiEleve::ClasseStatique(),
               .Obligatoire = true});
}

void TNetMemoEleve::ApresConversionDepuisNet(const TypeNetMemoEleve& s, TypeMemoEleve& m,
                                             IPtr<IErreur>& e, int32_t) {
  // The check precedes the cast and the table lookup, both of which need a valid kind. On refusal
  // the author number is cleared so that it cannot point to an unrelated person, while
  // m.GenreIndividu keeps its previous value.
  if (s.GenreIndividuStocke >= NombreValeursEnum<TypeGenreIndividuAuteur>()) {
    m.NumeroIndividu = 0;
    ErreurConversionLecture(e, Charger(RS_GenreAuteurMemoEleveInexistant));
    return;
  }
  m.GenreIndividu = static_cast<TypeGenreIndividuAuteur>(s.GenreIndividuStocke);
  // This kind belongs to TypeGenreIndividuAuteur, a different enumeration from the one used for
  // letters. The table is therefore found through that type's own information and not through
  // TableDeGenreIndividu, whose cases would not correspond.
  m.NumeroIndividu = TraduireIdentEnNumero(
      TableDeGenre(GetBase(), InfoType<TypeGenreIndividuAuteur>(), m.GenreIndividu),
      s.IdentIndividu, false, GetTable(), e);
}

void TNetMemoEleve::ApresConversionVersNet(const TypeMemoEleve& m, TypeNetMemoEleve& s,
                                           IPtr<IErreur>& e, uint32_t, int32_t) {
  // Copied before the check, so a refused kind is still present in the stored record, accompanied
  // by identifier 0 and a write error.
  s.GenreIndividuStocke = m.GenreIndividu;
  if (m.GenreIndividu >= NombreValeursEnum<TypeGenreIndividuAuteur>()) {
    s.IdentIndividu = 0;
    ErreurConversionEcriture(e, Charger(RS_GenreAuteurMemoEleveInexistant));
    return;
  }
  s.IdentIndividu = TraduireNumeroEnIdent(
      TableDeGenre(GetBase(), InfoType<TypeGenreIndividuAuteur>(), m.GenreIndividu),
      m.NumeroIndividu, false, GetTable(), e);
}

// --- MODELEORIENTATION.

void TNetModeleOrientationScoAvant23_0_0::ApresConversionDepuisNet(
    const TypeNetModeleOrientationScoAvant23_0_0& s, TypeModeleOrientation&, IPtr<IErreur>&,
    int32_t) {
  // Ident, label and origin are copied by name; the arrays wait for the action.
  if (FAction) FAction->SetInfos(s.TabRangCol, s.TabVisibleCol, s.TabLargeurCol);
}

// Keeps copies of the three arrays, because the stored record they come from is only lent for the
// call, and Executer uses them later. Activation comes last, once the data is complete.
void TActionConvertirTableauxColonnes::SetInfos(
    const TypeTableauRangColonnesOrientationScoAvant23_0_0& ATabRangCol,
    const TypeTableauVisibliteColonnesOrientationScoAvant23_0_0& ATabVisibleCol,
    const TypeTableauLargeurColonnesOrientationScoAvant23_0_0& ATabLargeurCol) {
  FRangs = ATabRangCol;
  FVisibles = ATabVisibleCol;
  FLargeurs = ATabLargeurCol;
  Activer();
}

// Fills the column arrays of a model that was read from the older form. The record is read first
// so that its label, origin and other fields survive the final Modifier. If it cannot be read,
// nothing is written.
void TActionConvertirTableauxColonnes::Executer(uint32_t ANumero, IPtr<IErreur>&) {
  TXiModeleOrientation* t = FBaseXiSco ? FBaseXiSco->XiModeleOrientation() : nullptr;
  TypeModeleOrientation r;
  if (!t || !t->Lire(ANumero, r)) return;
  // Goes by the old column count, which is the extent of the saved arrays; the record's own arrays
  // are longer.
  for (size_t i = 0; i < KNombreColonnesOrientationAvant23; ++i) {
    r.TabRangCol[i] = FRangs[i];
    r.TabVisibleCol[i] = FVisibles[i];
    r.TabLargeurCol[i] = FLargeurs[i];
  }
  // The two columns unknown to the older form take their own index as rank and start hidden, so a
  // converted model does not suddenly show them. Their widths are not set here and stay as read
  // from the table.
  r.TabRangCol[15] = 15;
  r.TabRangCol[16] = 16;
  r.TabVisibleCol[15] = false;
  r.TabVisibleCol[16] = false;
  t->Modifier(ANumero, r);
}

// --- Declarations.

namespace lettres_modeles {

// Default-built version, passed to DepuisProduits in the positions where a table gives no explicit
// version number.
const TypeVersion KToujours;

}  // namespace lettres_modeles

const TDeclarationTableStockee& DeclarationLettreEnvoyee() {
  static const TDeclarationTableStockee d = DeclarerTable(
      u"LETTREENVOYEE", &TXiLettreEnvoyee::ClasseStatique(), &ConstruireForme<TNetLettreEnvoyee>,
      DepuisProduits(TypeVersion{20, 0, 0, 0}, lettres_modeles::KToujours,
                     lettres_modeles::KToujours));
  return d;
}

const TDeclarationTableStockee& DeclarationLettreType() {
  // The lambda runs once, during the initialisation of the static, so the declaration is complete
  // before any caller receives a reference to it. The same pattern serves the other tables that
  // need more than DeclarerTable.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"LETTRETYPE", &TXiLettreType::ClasseStatique(), &ConstruireForme<TNetLettreType>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, lettres_modeles::KToujours,
                       lettres_modeles::KToujours));
    // The first older form carries a product mask with the single bit of PCV_MALVERO; the second
    // is given without a mask. A new entry must pair its version with the form that can read it,
    // as the field layouts differ.
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetLettreTypeQRVAvant23_0_0>,
                          static_cast<uint8_t>(1u << PCV_MALVERO)},
                         {TypeVersion{24}, &ConstruireForme<TNetLettreTypeSCOAvant24_0_0>}};
    r.ActionsPostLecture = [](TNetXi& f) {
      // The hook belongs to the table, not to one form, so it may receive a form of another class.
      // The cast yields null for those, and no rename action is attached.
      auto* a = dynamic_cast<TNetLettreTypeQRVAvant23_0_0*>(&f);
      if (!a || !f.GetBase()) return;
      auto LAction = std::make_unique<TActionRennomageLibelleArticleInitiaux>(f.GetBase());
      // The raw pointer must be taken before the move, which empties LAction. Here a and f are the
      // same object: the form receives the action's ownership and also a plain pointer through
      // which its conversion can activate it.
      a->SetActionRenommage(LAction.get());
      f.AjouterActionPostLecture(std::move(LAction));
    };
    r.Createur = &CreerGestionnaireLettreType;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationMailType() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{20, 0, 0, 0};
    TDeclarationTableStockee r =
        DeclarerTable(u"MAILTYPE", &TXiMailType::ClasseStatique(), &ConstruireForme<TNetMailType>,
                      DepuisProduits(v, v, v, v));
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationLieuDossier() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"LIEUDOSSIER", &TXiLieuDossier::ClasseStatique(), &ConstruireForme<TNetLieuDossier>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0},
                       lettres_modeles::KToujours));
    r.Createur = &CreerGestionnaireLieuDossier;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationLV1() {
  static const TDeclarationTableStockee d =
      DeclarerTable(u"LV1", &TXiLV1::ClasseStatique(), &ConstruireForme<TNetLV1>,
                    DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0},
                                   lettres_modeles::KToujours));
  return d;
}

const TDeclarationTableStockee& DeclarationMaitreDeStage() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r = DeclarerTable(
        u"MAITREDESTAGE", &TXiMaitreDeStage::ClasseStatique(), &ConstruireForme<TNetMaitreDeStage>,
        DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                       lettres_modeles::KToujours));
    // This older form is also restricted by a mask to the PCV_MALVERO bit.
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetMaitreDeStageQRVAvant22_0_0>,
                          static_cast<uint8_t>(1u << PCV_MALVERO)}};
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationMedia() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"MEDIA", &TXiMedia::ClasseStatique(), &ConstruireForme<TNetMedia>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     lettres_modeles::KToujours));
    r.Createur = &CreerGestionnaireMedia;
    return r;
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationMemoEleve() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{24, 0, 0, 0};
    return DeclarerTable(u"MEMOELEVE", &TXiMemoEleve::ClasseStatique(),
                         &ConstruireForme<TNetMemoEleve>, DepuisProduits(v, v, v, v));
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationMetier() {
  static const TDeclarationTableStockee d = [] {
    const TypeVersion v{20, 0, 0, 0};
    return DeclarerTable(u"METIER", &TXiMetier::ClasseStatique(), &ConstruireForme<TNetMetier>,
                         DepuisProduits(v, v, v, v));
  }();
  return d;
}

const TDeclarationTableStockee& DeclarationModeleOrientation() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r =
        DeclarerTable(u"MODELEORIENTATION", &TXiModeleOrientation::ClasseStatique(),
                      &ConstruireForme<TNetModeleOrientation>,
                      DepuisProduits(TypeVersion{20, 0, 0, 0}, TypeVersion{20, 0, 0, 0},
                                     lettres_modeles::KToujours));
    r.FormesAnciennes = {{TypeVersion{23}, &ConstruireForme<TNetModeleOrientationScoAvant23_0_0>}};
    r.ActionsPostLecture = [](TNetXi& f) {
      // Same arrangement as for letter templates: only the older form gets an action. Without it
      // the conversion would have nowhere to put the arrays, and the columns would keep the values
      // already in the record.
      auto* a = dynamic_cast<TNetModeleOrientationScoAvant23_0_0*>(&f);
      if (!a || !f.GetBase()) return;
      auto LAction = std::make_unique<TActionConvertirTableauxColonnes>(f.GetBase());
      a->SetActionConversion(LAction.get());
      f.AjouterActionPostLecture(std::move(LAction));
    };
    r.Createur = &CreerGestionnaireModeleOrientation;
    return r;
  }();
  return d;
}

// Stores pointers, not copies. They stay valid because each declaration is a function-local static
// that lives until the program ends; the list must not delete them. Calling this also triggers the
// construction of those not yet built. A new table of this group has to be added here to enter the
// list.
void AjouterDeclarationsLettresMedias(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationLettreEnvoyee(), &DeclarationLettreType(), &DeclarationMailType(),
        &DeclarationLieuDossier(), &DeclarationLV1(), &DeclarationMaitreDeStage(),
        &DeclarationMedia(), &DeclarationMemoEleve(), &DeclarationMetier(),
        &DeclarationModeleOrientation()})
    AListe.push_back(d);
}

}  // namespace tessaron
