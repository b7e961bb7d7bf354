// The stored users base, its stored tables and its ".profils" file.
#include "database/NetBaseUTI.h"

#include <algorithm>

#include "database/CommandesModificationBase.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/Ressources.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/CryptographieMS.h"

namespace tessaron {

namespace {

// Moves the users base between its in-memory tables and their stored records, and lays out the
// binary file that holds them. InstancierNetDonnees picks a reader for each table from the version
// of the base; a reader turns stored Idents into article numbers, so the tables it refers to must
// already be loaded, while a writer turns numbers back into Idents. Older forms fill the current
// in-memory types and refuse to write. The formatter writes a header, a PARAM block and one DATA
// block for each table, with sizes and a table count that reading checks. A change outside a
// transaction, or the commit of an outermost one, saves the base to its file when the open mode
// allows writing.
TS_RESOURCESTRING(RS_ReferenceUTIInconnue, u"%s : Ident %d inconnu");
TS_RESOURCESTRING(RS_ReferenceUTIObligatoire, u"%s : référence obligatoire absente");
TS_RESOURCESTRING(RS_ProfilsEnteteInconnue, u"Erreur lecture Entete Signature inconnue");
TS_RESOURCESTRING(RS_ProfilsVersionNonRaisonnable,
                  u"Erreur lecture Entete version non raisonnable");
TS_RESOURCESTRING(RS_ProfilsEnteteNetBase, u"Erreur lecture Entete FEnteteNetBase");
TS_RESOURCESTRING(RS_ProfilsSignatureParametres,
                  u"Erreur lecture Entete signature parametres incorrectes");
TS_RESOURCESTRING(RS_ProfilsTailleParametres, u"Erreur lecture Entete taille lue et écrites");
TS_RESOURCESTRING(RS_ProfilsNombreTables,
                  u"Nombre de tables lues inférieur au nombre de tables écrites");
TS_RESOURCESTRING(RS_ProfilsTailleDonnee, u"Différence de taille écrite et lue de la netdonnee %s");
TS_RESOURCESTRING(
    RS_ProfilsDonneeInconnue,
    u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)");

// This and the next constant are the third and fourth bytes of the file. LireEntete demands exact
// equality, so changing either one makes files already written unreadable.
constexpr uint8_t KVersionFichierProfils = 1;
constexpr uint8_t KFormeEnteteProfils = 3;
// Longest identifier kept in the header. With its length byte at offset 8 and its characters from
// offset 9, it ends at offset 46 at the latest, inside the 48-byte block.
constexpr int32_t KTailleIdentifiantProfils = 38;
// Fixed block: table count in bytes 0 to 3, flags in 4 to 7, identifier length in 8, characters
// from 9. Unused bytes are written as zero.
constexpr int32_t KTailleEnteteNetBaseProfils = 48;

// Never returns, so callers go on after a failed check without an else branch. It stops the
// reading of the file, unlike an error handed back through AErreur.
[[noreturn]] void LeverLectureProfils(const UString& AMessage) {
  throw EExceptionLectureStream(IPtr<IResultat>(Nouveau<TErreur>(AMessage)));
}

// A container that must be deciphered: its failure refuses the article.
template <class T>
void VerifierConteneurUTI(const T& AValeur) {
  // The deciphered text is dropped at once: just the success of the attempt counts, and the
  // callers copy the enciphered container itself.
  UString LClair;
  if (!AValeur.TryGetEnClair(LClair))
    throw EExceptionDeserialisationArticle(
        IPtr<IResultat>(Nouveau<TErreur>(Charger(RS_ErreurDechiffrement))));
}

}  // namespace

// --- Stored tables.

TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs(TNetBase* ABase, IPtr<ISessionDeTravail> ASession,
                                               const UString& ANom, TXiClientServeur_* ATable,
                                               TBaseXi* ABaseXi)
    : TNetXiTrans(ABase, 0, nullptr, std::move(ASession), ANom, ATable, ABaseXi),
      FBaseUTI(dynamic_cast<TBaseXiUTI*>(ABaseXi)) {}

// A change made inside a transaction is not saved here: TNetTransactionBaseUTI::ApresCommit saves
// once for the whole group. Outside a transaction, each changed article leads to a save attempt,
// whose failure is journaled rather than thrown.
void TNetXiBaseUtilisateurs::ApresModificationArticle(int32_t AGenre, uint32_t ANumero) {
  TNetXiTrans::ApresModificationArticle(AGenre, ANumero);
  auto* LBase = dynamic_cast<TNetBaseUTI*>(GetNetBaseTrans());
  if (LBase && !LBase->GetTransactionCourante()) LBase->EnregistrerApresModification();
}

// Null when the table belongs to a base of another class, so callers test the result.
TNetBaseUTI* TNetXiBaseUtilisateurs::GetNetBaseUTI() const {
  return dynamic_cast<TNetBaseUTI*>(GetNetBaseTrans());
}

// Turns a stored Ident into the article number of the target table. Ident 0 means no reference and
// is an error just when the field is mandatory. A nonzero Ident that the table lacks is an error
// even for an optional field: Ident 7 with no such article gives an error and the result 0.
uint32_t TNetXiBaseUtilisateurs::IdentEnArticle(TXiClientServeur_* ACible, uint32_t AIdent,
                                                bool AOptionnel, const char16_t* AChamp,
                                                IPtr<IErreur>& AErreur) {
  if (AIdent == 0) {
    if (!AOptionnel)
      ErreurConversionLecture(AErreur, Format(RS_ReferenceUTIObligatoire, {UString(AChamp)}));
    return 0;
  }
  // A null table is handled like a table without the article, so a nonzero Ident is reported
  // instead of being dropped.
  const uint32_t n = ACible ? ACible->GetNumeroParIdent(AIdent) : 0;
  if (n == 0)
    ErreurConversionLecture(AErreur,
                            Format(RS_ReferenceUTIInconnue, {UString(AChamp), int64_t(AIdent)}));
  return n;
}

// Inverse of IdentEnArticle, used when writing.
uint32_t TNetXiBaseUtilisateurs::ArticleEnIdent(TXiClientServeur_* ACible, uint32_t ANumero,
                                                bool AOptionnel, const char16_t* AChamp,
                                                IPtr<IErreur>& AErreur) {
  const uint32_t i = ANumero != 0 && ACible ? ACible->GetIdent(ANumero) : 0;
  // An Ident of 0 passes just for number 0 in an optional field. Number 5 without an Ident is an
  // error even there, so a lost reference is not written as if there had been none.
  if (i == 0 && (ANumero != 0 || !AOptionnel))
    ErreurConversionEcriture(AErreur, Format(RS_ReferenceUTIObligatoire, {UString(AChamp)}));
  return i;
}

void TNetUtilisateur::LireEnregistrement(const TypeNetUtilisateur& s, TypeUtilisateur& m,
                                         IPtr<IErreur>& e) {
  // Checked before m is filled: an article whose containers do not decipher is refused with m
  // untouched.
  VerifierConteneurUTI(s.LoginUtilisateur);
  // A user may have no stored password, so an empty container is accepted here; the login has no
  // such exemption.
  if (!s.MotDePasse.FValeurChiffree.empty()) VerifierConteneurUTI(s.MotDePasse);
  m.Ident = s.Ident;
  m.GenreUtilisateur = s.GenreUtilisateur;
  m.Civilite = s.Civilite;
  m.Nom = s.Nom;
  m.Prenom = s.Prenom;
  m.LoginUtilisateur = s.LoginUtilisateur;
  m.MotDePasse = s.MotDePasse;
  m.MDPModifiable = s.MDPModifiable;
  m.AdminPotentiel = s.AdminPotentiel;
  m.Email = s.Email;
  m.NumTelephoneFixe = s.NumTelephoneFixe;
  m.NumTelephonePortable = s.NumTelephonePortable;
  m.IdentifiantLDAP = s.IdentifiantLDAP;
  m.IdentifiantCAS = s.IdentifiantCAS;
  // Synchronise has no stored field, so a user read from the base starts with it set.
  m.Synchronise = true;
  // Without a users base the table is null; a user with no link still reads well, and one with a
  // link is reported through e.
  m.NumeroVoviVev = IdentEnArticle(GetBaseUTI() ? GetBaseUTI()->VoviVev() : nullptr, s.IdentVoviVev,
                                   true, u"IdentVoviVev", e);
}

void TNetUtilisateur::EcrireEnregistrement(const TypeUtilisateur& m, TypeNetUtilisateur& s,
                                           IPtr<IErreur>& e) {
  s.Ident = m.Ident;
  s.GenreUtilisateur = m.GenreUtilisateur;
  s.Civilite = m.Civilite;
  s.Nom = m.Nom;
  s.Prenom = m.Prenom;
  s.LoginUtilisateur = m.LoginUtilisateur;
  s.MotDePasse = m.MotDePasse;
  s.MDPModifiable = m.MDPModifiable;
  s.AdminPotentiel = m.AdminPotentiel;
  s.Email = m.Email;
  s.NumTelephoneFixe = m.NumTelephoneFixe;
  s.NumTelephonePortable = m.NumTelephonePortable;
  s.IdentifiantLDAP = m.IdentifiantLDAP;
  s.IdentifiantCAS = m.IdentifiantCAS;
  // The link is stored as an Ident because article numbers belong to the in-memory table; the
  // reader finds the new number from it.
  s.IdentVoviVev = ArticleEnIdent(GetBaseUTI() ? GetBaseUTI()->VoviVev() : nullptr, m.NumeroVoviVev,
                                  true, u"IdentVoviVev", e);
}

void TNetGroupeUtilisateurs::LireEnregistrement(const TypeNetGroupeUtilisateurs& s,
                                                TypeGroupeUtilisateurs& m, IPtr<IErreur>& e) {
  m.Ident = s.Ident;
  m.Nom = s.Nom;
  // Keeps the low byte, then caps it at GA_Consult so that the cast gives no value above it. For
  // example 0x0100 becomes 0, and 0xFF becomes GA_Consult.
  m.Autorisations =
      static_cast<TypeGenreAutorisation>(std::min<uint32_t>(s.Autorisations & 0xFF, GA_Consult));
  // The two stored pairs of fields become arrays indexed by client kind; EcrireEnregistrement must
  // keep the same pairing.
  m.ConnexionAutorisee[GCM_KIV] = s.ConnexionAutoriseeKIV;
  m.ConnexionAutorisee[GCM_VIESCOLAIRE] = s.ConnexionAutoriseeVieScolaire;
  m.Droits[GCM_KIV] = s.DroitsKIV;
  m.Droits[GCM_VIESCOLAIRE] = s.DroitsVieScolaire;
  m.DeconnexionAuto = s.DeconnexionAuto;
  m.DelaiDeconnexion = s.DelaiDeconnexion;
  m.Synchronise = true;
  m.NumeroVoviVev = IdentEnArticle(GetBaseUTI() ? GetBaseUTI()->VoviVev() : nullptr, s.IdentVoviVev,
                                   true, u"IdentVoviVev", e);
  // Last step, because it tests Autorisations and hands the whole group to the interventions,
  // which may change it.
  EtapeDroitsGroupeUTI(*this, m);
}

void TNetGroupeUtilisateurs::EcrireEnregistrement(const TypeGroupeUtilisateurs& m,
                                                  TypeNetGroupeUtilisateurs& s, IPtr<IErreur>& e) {
  s.Ident = m.Ident;
  s.Nom = m.Nom;
  s.Autorisations = m.Autorisations;
  s.ConnexionAutoriseeKIV = m.ConnexionAutorisee[GCM_KIV];
  s.ConnexionAutoriseeVieScolaire = m.ConnexionAutorisee[GCM_VIESCOLAIRE];
  s.DroitsKIV = m.Droits[GCM_KIV];
  s.DroitsVieScolaire = m.Droits[GCM_VIESCOLAIRE];
  s.DeconnexionAuto = m.DeconnexionAuto;
  s.DelaiDeconnexion = m.DelaiDeconnexion;
  s.IdentVoviVev = ArticleEnIdent(GetBaseUTI() ? GetBaseUTI()->VoviVev() : nullptr, m.NumeroVoviVev,
                                  true, u"IdentVoviVev", e);
}

// The three references are mandatory, so an assignment with a zero or unknown Ident is reported.
// The servers, users and groups must therefore be loaded first, which is why InstancierNetDonnees
// declares this table after them.
void TNetAffectationUtilisateur::LireEnregistrement(const TypeNetAffectationUtilisateur& s,
                                                    TypeAffectationUtilisateur& m,
                                                    IPtr<IErreur>& e) {
  TBaseXiUTI* b = GetBaseUTI();
  m.Ident = s.Ident;
  m.NumeroServeurDonnees = IdentEnArticle(b ? b->ServeursDonnees() : nullptr, s.IdentServeurDonnees,
                                          false, u"IdentServeurDonnees", e);
  m.NumeroUtilisateur = IdentEnArticle(b ? b->Utilisateurs() : nullptr, s.IdentUtilisateur, false,
                                       u"IdentUtilisateur", e);
  m.NumeroGroupeUtilisateurs = IdentEnArticle(b ? b->Groupes() : nullptr, s.IdentGroupeUtilisateurs,
                                              false, u"IdentGroupeUtilisateurs", e);
  m.Synchronise = true;
}

void TNetAffectationUtilisateur::EcrireEnregistrement(const TypeAffectationUtilisateur& m,
                                                      TypeNetAffectationUtilisateur& s,
                                                      IPtr<IErreur>& e) {
  // b may be null; ArticleEnIdent then finds no Ident and reports each of the three references.
  TBaseXiUTI* b = GetBaseUTI();
  s.Ident = m.Ident;
  s.IdentServeurDonnees = ArticleEnIdent(b ? b->ServeursDonnees() : nullptr, m.NumeroServeurDonnees,
                                         false, u"IdentServeurDonnees", e);
  s.IdentUtilisateur = ArticleEnIdent(b ? b->Utilisateurs() : nullptr, m.NumeroUtilisateur, false,
                                      u"IdentUtilisateur", e);
  s.IdentGroupeUtilisateurs = ArticleEnIdent(b ? b->Groupes() : nullptr, m.NumeroGroupeUtilisateurs,
                                             false, u"IdentGroupeUtilisateurs", e);
}

// No field refers to another table, so nothing can fail here. The server's Etat is not part of the
// record: it travels after the table trailer, through EcrireEtatsTableServeurs.
void TNetServeurDonnees::LireEnregistrement(const TypeNetServeurDonnees& s, TypeServeurDonnees& m,
                                            IPtr<IErreur>&) {
  m.Ident = s.Ident;
  m.GUID = s.GUID;
  m.NomSysteme = s.NomSysteme;
  m.NomPublie = s.NomPublie;
  m.FichierBase = s.FichierBase;
  m.ParametresPublication = s.ParametresPublication;
}

void TNetServeurDonnees::EcrireEnregistrement(const TypeServeurDonnees& m, TypeNetServeurDonnees& s,
                                              IPtr<IErreur>&) {
  s.Ident = m.Ident;
  s.GUID = m.GUID;
  s.NomSysteme = m.NomSysteme;
  s.NomPublie = m.NomPublie;
  s.FichierBase = m.FichierBase;
  s.ParametresPublication = m.ParametresPublication;
}

void TNetServeurSecondaire::LireEnregistrement(const TypeNetServeurSecondaire& s,
                                               TypeServeurSecondaire& m, IPtr<IErreur>& e) {
  m.Ident = s.Ident;
  m.GUID = s.GUID;
  m.NomPublie = s.NomPublie;
  m.Genre = s.Genre;
  m.ParametresPublication = s.ParametresPublication;
  // A secondary server must name its data server, so the data servers have to be loaded before
  // this table. Its Etat is left out of the record, as for the data servers.
  m.NumeroServeurDonnees = IdentEnArticle(GetBaseUTI() ? GetBaseUTI()->ServeursDonnees() : nullptr,
                                          s.IdentServeurDonnees, false, u"IdentServeurDonnees", e);
}

void TNetServeurSecondaire::EcrireEnregistrement(const TypeServeurSecondaire& m,
                                                 TypeNetServeurSecondaire& s, IPtr<IErreur>& e) {
  s.Ident = m.Ident;
  s.GUID = m.GUID;
  s.NomPublie = m.NomPublie;
  s.Genre = m.Genre;
  s.ParametresPublication = m.ParametresPublication;
  s.IdentServeurDonnees = ArticleEnIdent(GetBaseUTI() ? GetBaseUTI()->ServeursDonnees() : nullptr,
                                         m.NumeroServeurDonnees, false, u"IdentServeurDonnees", e);
}

void TNetVoviVevUTI::LireEnregistrement(const TypeNetVoviVev& s, TypeVoviVev& m, IPtr<IErreur>&) {
  // Same rule as for a user: a password may be absent, but one that is present must decipher
  // before any field is copied.
  if (!s.MotDePasse.FValeurChiffree.empty()) VerifierConteneurUTI(s.MotDePasse);
  m.Ident = s.Ident;
  m.Email = s.Email;
  m.MotDePasse = s.MotDePasse;
  m.Guid = s.Guid;
  m.Etat = s.Etat;
  m.Details = s.Details;
}

void TNetVoviVevUTI::EcrireEnregistrement(const TypeVoviVev& m, TypeNetVoviVev& s, IPtr<IErreur>&) {
  s.Ident = m.Ident;
  s.Email = m.Email;
  s.MotDePasse = m.MotDePasse;
  s.Guid = m.Guid;
  s.Etat = m.Etat;
  s.Details = m.Details;
}

// --- Older forms.

namespace {

TS_RESOURCESTRING(RS_FormeAncienneUTI, u"%s : forme ancienne, en lecture seule");
TS_RESOURCESTRING(RS_GenreUtilisateurInvalide, u"GenreUtilisateur %d invalide");
TS_RESOURCESTRING(RS_ProfilServeurIgnore, u"Profil serveur %d ignoré : un seul serveur de données");
TS_RESOURCESTRING(RS_AffectationSansServeur, u"Affectation %d sans serveur de données");
TS_RESOURCESTRING(
    RS_AffectationsIgnorees,
    u"%d affectation(s) d'utilisateurs ignorée(s) à la lecture de la base utilisateurs");

// The hexadecimal of an older fixed form, converted; empty text gives an
// empty value. Anything else refuses the article.
template <class T>
T DepuisHexaUTI(const UString& AHexa) {
  // Shared by the login and password readers of the older user forms; T decides both the length of
  // the fixed form and its conversion.
  T r;
  if (AHexa.empty()) {
    r.SetEnClair(u"");
    return r;
  }
  // The array length comes from T, and TryHexaEnOctets receives it, so the text is checked against
  // the length that this container type expects.
  typename T::TypeAncienneForme LForme{};
  if (!TryHexaEnOctets(AHexa, LForme.data(), LForme.size()))
    throw EExceptionDeserialisationArticle(
        IPtr<IResultat>(Nouveau<TErreur>(u"Valeur héxadécimale incorrecte")));
  return T::DepuisAncienneForme(LForme);
}

// On refusal m is untouched, e is set and the caller stops. An unknown kind of user is refused,
// unlike group authorisations, which are capped by AutorisationsUTI.
bool GenreUtilisateurUTI(TNetXi& ATable, uint32_t AGenre, TypeUtilisateur& m, IPtr<IErreur>& e) {
  if (AGenre > GU_Standard) {
    ATable.ErreurConversionLecture(e, Format(RS_GenreUtilisateurInvalide, {int64_t(AGenre)}));
    return false;
  }
  m.GenreUtilisateur = static_cast<TypeGenreUtilisateur>(AGenre);
  return true;
}

// The fields common to the forms below 3.0.2.
template <class T>
void LireUtilisateurAvant_3_0_2(TNetXiBaseUtilisateurs& ATable, const T& s, TypeUtilisateur& m,
                                IPtr<IErreur>& e) {
  // Tested first, so a refused user leaves m as it was and no container is converted for it.
  if (!GenreUtilisateurUTI(ATable, s.GenreUtilisateur, m, e)) return;
  m.Ident = s.Ident;
  m.Nom = s.NomUtilisateur;
  // These fields have no source in the older record; clearing them keeps earlier contents of m
  // from passing for data that was read.
  m.Civilite.clear();
  m.Prenom.clear();
  m.NumTelephoneFixe.clear();
  m.NumTelephonePortable.clear();
  m.IdentifiantCAS.clear();
  m.LoginUtilisateur = DepuisHexaUTI<TypeLoginChiffre>(s.LoginUtilisateurHexa);
  m.MotDePasse = DepuisHexaUTI<TypeMotDePasseChiffre>(s.MotDePasseHexa);
  m.MDPModifiable = s.MDPModifiable;
  m.AdminPotentiel = s.AdminPotentiel;
  m.Email = s.Email;
  m.IdentifiantLDAP = s.IdentifiantLDAP;
  // Means no link. The form that does store one overwrites this value in its own reader, after
  // this function.
  m.NumeroVoviVev = 0;
  m.Synchronise = true;
}

// Same rule as in the current group reader: low byte, then capped at GA_Consult, so old and new
// files give the same range.
TypeGenreAutorisation AutorisationsUTI(uint32_t AValeur) {
  return static_cast<TypeGenreAutorisation>(std::min<uint32_t>(AValeur & 0xFF, GA_Consult));
}

// The product of the users base read (that of its file's header).
TypeProduitCorvalis ProduitBaseUTI(TNetXiBaseUtilisateurs& ATable) {
  // LireEnteteFichier has already replaced the base's product by the one named in the file, which
  // is what the older rights must be interpreted with.
  TNetBaseUTI* b = ATable.GetNetBaseUTI();
  return b ? b->GetProduit() : PCV_NONASSIGNE;
}

// Groups below 3.0.2: one set of rights, given by the product.
template <class T>
void LireGroupeAvant_3_0_2(TNetXiBaseUtilisateurs& ATable, const T& s, TypeGroupeUtilisateurs& m) {
  m.Ident = s.Ident;
  m.Nom = s.Nom;
  m.Autorisations = AutorisationsUTI(s.Autorisations);
  m.DeconnexionAuto = s.DeconnexionAuto;
  m.DelaiDeconnexion = s.DelaiDeconnexion;
  m.Synchronise = true;
  // Both sides are reset first, since the code below fills one of them at most for an ordinary
  // group.
  m.ConnexionAutorisee[GCM_KIV] = m.ConnexionAutorisee[GCM_VIESCOLAIRE] = false;
  m.Droits[GCM_KIV].clear();
  m.Droits[GCM_VIESCOLAIRE].clear();
  // An administration group may connect on both sides. Its stored rights are left out, and
  // EtapeDroitsGroupeUTI then lets the interventions correct the group.
  if (m.Autorisations == GA_Admin) {
    m.ConnexionAutorisee[GCM_KIV] = m.ConnexionAutorisee[GCM_VIESCOLAIRE] = true;
    return;
  }
  const TypeProduitCorvalis p = ProduitBaseUTI(ATable);
  // Example: a base of PCV_QT gives its single set of rights and its connection to GCM_KIV. Any
  // product other than PCV_KIV and PCV_QT, PCV_NONASSIGNE included, gives them to GCM_VIESCOLAIRE.
  const TypeGenreClientMetier c = p == PCV_KIV || p == PCV_QT ? GCM_KIV : GCM_VIESCOLAIRE;
  m.Droits[c] = s.Droits;
  m.ConnexionAutorisee[c] = true;
}

}  // namespace

template <class TMemoire, class TStocke>
void TNetXiBaseUtilisateursAncien<TMemoire, TStocke>::RefuserEcriture(IPtr<IErreur>& e) {
  // An older form has no conversion back to storage, so writing ends in an error that names the
  // table. The explicit this-> lets the names be looked up in a base class that depends on the
  // template parameters.
  this->ErreurConversionEcriture(e, Format(RS_FormeAncienneUTI, {this->GetNom()}));
}

// Called at the end of each group reader. An administration group is corrected whatever the
// version of the file; another group is converted just when the file is older than the program, so
// its rights are not converted again once saved at the program's version. Without interventions or
// a users base, the group stays as read.
void EtapeDroitsGroupeUTI(TNetXiBaseUtilisateurs& ATable, TypeGroupeUtilisateurs& AGroupe) {
  IInterventionsBaseUtilisateurs* i = ATable.GetInterventions();
  TNetBaseUTI* b = ATable.GetNetBaseUTI();
  if (!i || !b) return;
  if (AGroupe.Autorisations == GA_Admin)
    i->CorrigerGroupeAdministration(b, AGroupe);
  else if (b->GetVersionFichier() < b->GetVersionProgramme())
    i->ConvertirDroitsGroupe(b, AGroupe);
}

void TNetUtilisateurAvant_3_0_1::LireEnregistrement(const TypeNetUtilisateurAvant_3_0_1& s,
                                                    TypeUtilisateur& m, IPtr<IErreur>& e) {
  // This form stores no link, so NumeroVoviVev keeps the 0 set by the common part.
  LireUtilisateurAvant_3_0_2(*this, s, m, e);
}

void TNetUtilisateurAvant_3_0_2::LireEnregistrement(const TypeNetUtilisateurAvant_3_0_2& s,
                                                    TypeUtilisateur& m, IPtr<IErreur>& e) {
  LireUtilisateurAvant_3_0_2(*this, s, m, e);
  // A refused kind of user has left m unfilled; stopping here keeps the first error from being
  // followed by one about the link.
  if (e) return;
  m.NumeroVoviVev = IdentEnArticle(GetBaseUTI() ? GetBaseUTI()->VoviVev() : nullptr, s.IdentVoviVev,
                                   true, u"IdentVoviVev", e);
}

// The names, phones and identifiers match the current form, but the login and password are still
// hexadecimal fixed forms, converted by DepuisHexaUTI instead of being checked by
// VerifierConteneurUTI.
void TNetUtilisateurAvant_3_0_3::LireEnregistrement(const TypeNetUtilisateurAvant_3_0_3& s,
                                                    TypeUtilisateur& m, IPtr<IErreur>& e) {
  if (!GenreUtilisateurUTI(*this, s.GenreUtilisateur, m, e)) return;
  m.Ident = s.Ident;
  m.Civilite = s.Civilite;
  m.Nom = s.Nom;
  m.Prenom = s.Prenom;
  m.LoginUtilisateur = DepuisHexaUTI<TypeLoginChiffre>(s.LoginUtilisateurHexa);
  m.MotDePasse = DepuisHexaUTI<TypeMotDePasseChiffre>(s.MotDePasseHexa);
  m.MDPModifiable = s.MDPModifiable;
  m.AdminPotentiel = s.AdminPotentiel;
  m.Email = s.Email;
  m.NumTelephoneFixe = s.NumTelephoneFixe;
  m.NumTelephonePortable = s.NumTelephonePortable;
  m.IdentifiantLDAP = s.IdentifiantLDAP;
  m.IdentifiantCAS = s.IdentifiantCAS;
  m.Synchronise = true;
  m.NumeroVoviVev = IdentEnArticle(GetBaseUTI() ? GetBaseUTI()->VoviVev() : nullptr, s.IdentVoviVev,
                                   true, u"IdentVoviVev", e);
}

void TNetGroupeUtilisateursAvant_3_0_1::LireEnregistrement(
    const TypeNetGroupeUtilisateursAvant_3_0_1& s, TypeGroupeUtilisateurs& m, IPtr<IErreur>&) {
  LireGroupeAvant_3_0_2(*this, s, m);
  // No link exists in this form. It must be set before the rights step, which passes on the
  // complete group.
  m.NumeroVoviVev = 0;
  EtapeDroitsGroupeUTI(*this, m);
}

void TNetGroupeUtilisateursAvant_3_0_2::LireEnregistrement(
    const TypeNetGroupeUtilisateursAvant_3_0_2& s, TypeGroupeUtilisateurs& m, IPtr<IErreur>& e) {
  LireGroupeAvant_3_0_2(*this, s, m);
  // The common part leaves NumeroVoviVev alone, so it is resolved here, again before the rights
  // step.
  m.NumeroVoviVev = IdentEnArticle(GetBaseUTI() ? GetBaseUTI()->VoviVev() : nullptr, s.IdentVoviVev,
                                   true, u"IdentVoviVev", e);
  EtapeDroitsGroupeUTI(*this, m);
}

// The last form before separate connection fields: it stores two sets of rights, and the product
// of the file decides which side each belongs to and who may connect.
void TNetGroupeUtilisateursAvant_4_0_0::LireEnregistrement(
    const TypeNetGroupeUtilisateursAvant_4_0_0& s, TypeGroupeUtilisateurs& m, IPtr<IErreur>& e) {
  m.Ident = s.Ident;
  m.Nom = s.Nom;
  m.Autorisations = AutorisationsUTI(s.Autorisations);
  m.DeconnexionAuto = s.DeconnexionAuto;
  m.DelaiDeconnexion = s.DelaiDeconnexion;
  m.Synchronise = true;
  m.NumeroVoviVev = IdentEnArticle(GetBaseUTI() ? GetBaseUTI()->VoviVev() : nullptr, s.IdentVoviVev,
                                   true, u"IdentVoviVev", e);
  const TypeProduitCorvalis p = ProduitBaseUTI(*this);
  m.Droits[GCM_KIV].clear();
  m.Droits[GCM_VIESCOLAIRE].clear();
  // For PCV_QT the main set is the GCM_KIV one and s.DroitsKIV is not read. For any other product
  // the main set goes to GCM_VIESCOLAIRE and s.DroitsKIV to GCM_KIV.
  if (p == PCV_QT) {
    m.Droits[GCM_KIV] = s.Droits;
  } else {
    m.Droits[GCM_VIESCOLAIRE] = s.Droits;
    m.Droits[GCM_KIV] = s.DroitsKIV;
  }
  const bool LAdmin = m.Autorisations == GA_Admin;
  const bool LKIV = p == PCV_KIV || p == PCV_QT;
  // The form has no connection fields, so they are derived. An ordinary group of a PCV_KIV or
  // PCV_QT file connects to GCM_KIV alone, one of another product to GCM_VIESCOLAIRE alone, and an
  // administration group to both.
  m.ConnexionAutorisee[GCM_KIV] = LAdmin || LKIV;
  m.ConnexionAutorisee[GCM_VIESCOLAIRE] = LAdmin || !LKIV;
  EtapeDroitsGroupeUTI(*this, m);
}

// The stored server Ident names an old server profile, not a data server. It goes through the
// translations that TNetProfilServeurAvant_4_0_0 recorded, so the profiles must be read first.
void TNetAffectationUtilisateurAvant_4_0_0::LireEnregistrement(
    const TypeNetAffectationUtilisateurAvant_4_0_0& s, TypeAffectationUtilisateur& m,
    IPtr<IErreur>& e) {
  TNetBaseUTI* LBase = GetNetBaseUTI();
  TDictionnaireConvertisseurs* c = LBase ? LBase->GetConvertisseurs() : nullptr;
  // The translator is missing once a single-server base has met a second profile. LServeur is then
  // 0 and the assignment is abandoned.
  const uint32_t LServeur = c && c->ContainsKey(CTranslateurProfilServeur)
                                ? c->Translater(CTranslateurProfilServeur, s.IdentServeurDonnees)
                                : 0;
  if (LServeur == 0) {
    e = Nouveau<TErreurAbandonLectureArticle>(
        Format(RS_AffectationSansServeur, {int64_t(s.Ident)}));
    // Counted rather than journaled one by one; ApresLectureBase writes a single line with the
    // total.
    if (LBase) LBase->CompterAffectationIgnoree();
    return;
  }
  TBaseXiUTI* b = GetBaseUTI();
  m.Ident = s.Ident;
  // LServeur is already an Ident of the data server table. If profile 7 became the server with
  // Ident 3, LServeur is 3 here and IdentEnArticle gives that server's article number.
  m.NumeroServeurDonnees = IdentEnArticle(b ? b->ServeursDonnees() : nullptr, LServeur, false,
                                          u"IdentServeurDonnees", e);
  m.NumeroUtilisateur = IdentEnArticle(b ? b->Utilisateurs() : nullptr, s.IdentUtilisateur, false,
                                       u"IdentUtilisateur", e);
  m.NumeroGroupeUtilisateurs = IdentEnArticle(b ? b->Groupes() : nullptr, s.IdentGroupeUtilisateurs,
                                              false, u"IdentGroupeUtilisateurs", e);
  m.Synchronise = true;
}

// Does not fill the in-memory article it is given, whose parameter is unnamed. It creates or finds
// a data server for the old profile and records the translation from the profile's Ident to the
// server's Ident for the assignments read later.
void TNetProfilServeurAvant_4_0_0::ConvertirEnMemoire(const void* AStocke, void*,
                                                      IPtr<IErreur>& AErreur, int32_t) {
  AErreur = nullptr;
  const auto& s = *static_cast<const TypeNetProfilServeurAvant_4_0_0*>(AStocke);
  TBaseXiUTI* b = GetBaseUTI();
  TNetBaseUTI* LBase = GetNetBaseUTI();
  if (!b || !LBase) return;
  TXiServeurDonnees* t = b->ServeursDonnees();
  TDictionnaireConvertisseurs* c = LBase->GetConvertisseurs();
  uint32_t LCible = 0;
  // With a single server allowed, the first profile stands for it and the later ones are refused.
  // Example with profiles 1 and 2: profile 1 is translated; profile 2 finds a server present, is
  // ignored and removes the translator, so the assignments of both profiles are then skipped.
  if (t->ModeMonoServeur()) {
    if (t->NbArticles() > 0) {
      AErreur =
          Nouveau<TErreurAbandonLectureArticle>(Format(RS_ProfilServeurIgnore, {int64_t(s.Ident)}));
      if (c) c->Supprimer(CTranslateurProfilServeur);
      return;
    }
    // The unique server comes from the initial articles; in this mode the name, port and host of
    // the profile are not used.
    b->TraiterArticlesInitiaux(&TXiServeurDonnees::ClasseStatique(), true);
    LCible = t->GetServeurDonneesUnique();
  } else {
    // Starts from the table's defaults, so fields that the profile does not have still get a
    // value.
    TypeServeurDonnees r;
    t->ValeursParDefaut(r);
    r.NomSysteme = s.Nom;
    // The old profile had one name, which serves as both the system name and the published name.
    r.NomPublie = s.Nom;
    r.ParametresPublication.PortTcpEcoute = s.PortTcpEcoute;
    r.ParametresPublication.NomMachineLocal = s.PosteHote;
    auto GUIDPris = [t](const UString& g) {
      for (uint32_t n : t->GetNumerosArticles())
        if (static_cast<const TypeServeurDonnees*>(t->Enregistrement(n))->GUID == g) return true;
      return false;
    };
    // The GUID is drawn again as long as a server of the table already has it, so each created
    // server gets one of its own.
    do {
      r.GUID = NouveauGUID().VersTexte();
    } while (GUIDPris(r.GUID));
    try {
      LCible = t->CreerArticle(r);
    } catch (const Exception&) {
      // A server that cannot be created does not stop the reading: no translation is recorded, so
      // the assignments of that profile are skipped and counted.
      LCible = 0;
    }
  }
  // Records the Ident and not the article number, because the assignment reader passes the result
  // through IdentEnArticle.
  if (LCible && c) c->AjouterTranslation(CTranslateurProfilServeur, s.Ident, t->GetIdent(LCible));
}

void TNetProfilServeurAvant_4_0_0::ConvertirEnStockage(const void*, void*, IPtr<IErreur>& AErreur,
                                                       uint32_t, int32_t) {
  // Old profiles are read and turned into data servers; writing one ends in an error, as for the
  // other older forms.
  AErreur = nullptr;
  ErreurConversionEcriture(AErreur, Format(RS_FormeAncienneUTI, {GetNom()}));
}

// --- The stored users base.

namespace {

template <class T>
TNetXi* ConstruireNetXiUTI(TNetBase* ABase, int32_t, const uint8_t*,
                           IPtr<ISessionDeTravail> ASession, const UString& ANom,
                           TXiClientServeur_* ATable, TBaseXi* ABaseXi) {
  // One instance for each stored table class gives CreerNetXi a plain function to call. The two
  // unnamed parameters are part of the expected signature and are not used.
  return CreerNonCompte<T>(ABase, std::move(ASession), ANom, ATable, ABaseXi);
}

}  // namespace

TNetBaseUTI::TNetBaseUTI(uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
                         IPtr<IPersonnalisationNetBase> APersonnalisation,
                         TGestionnaireInvocateursMultiples* AGestionnaireNotif)
    : TNetBaseTrans(ANumeroBase, ABaseXi, AEtatsInitiaux, std::move(APersonnalisation),
                    AGestionnaireNotif),
      FBaseXiUTI(dynamic_cast<TBaseXiUTI*>(ABaseXi)) {}

// The program version is 4.0.0 followed by ADernierNumero, so it has the four numbers that
// LireEntete requires. AProduitsAcceptes is a bit mask in which bit p stands for product p.
void TNetBaseUTI::ConfigurerProduit(TypeProduitCorvalis AProduit, uint8_t ADernierNumero,
                                    uint16_t AProduitsAcceptes) {
  FProduitBase = AProduit;
  FVersionProgramme = TypeVersion{4, 0, 0, ADernierNumero};
  FProduitsAcceptes = AProduitsAcceptes;
}

bool TNetBaseUTI::ProduitAccepte(uint32_t AProduit) const {
  if (AProduit == static_cast<uint32_t>(FProduitBase)) return true;
  // The bound keeps the shift within the 16 bits of the mask. With a mask of 0x0005, products 0
  // and 2 are accepted besides the base's own; a product above 15 passes just when it is the
  // base's own.
  return AProduit <= 15 && (FProduitsAcceptes >> AProduit & 1) != 0;
}

namespace {

void JournaliserEchecEnregistrementUTI(const UString& ATexte) {
  // Without a journal the text is dropped, so a caller that has caught a failure does not meet a
  // new one for lack of a journal.
  if (auto j = GetJournauxEvenements())
    j->AjouterEvenement(u"Base", Charger(RS_Anomalie), 1, ATexte, UString());
}

}  // namespace

void TNetTransactionBaseUTI::ApresCommit() {
  TNetTransaction::ApresCommit();
  // Saves after the outermost transaction alone: an inner commit may still be followed by more
  // changes of its parent. EnregistrerSiFichier is called directly, so a failed save leaves as an
  // exception instead of being journaled.
  if (!TransactionParente())
    if (auto* b = dynamic_cast<TNetBaseUTI*>(Base())) b->EnregistrerSiFichier();
}

// Gives the base its own transaction class, whose ApresCommit does the saving; with another class,
// changes grouped in a transaction would not be saved at commit.
IPtr<ITransactionBase> TNetBaseUTI::CreerTransaction(bool ASimulation) {
  return IPtr<ITransactionBase>(
      static_cast<ITransactionBase*>(Nouveau<TNetTransactionBaseUTI>(this, ASimulation).get()));
}

void TNetBaseUTI::EnregistrerSiFichier() {
  // Not while the base is being loaded, read or written.
  if (!GetFichierNetBase() || !AEtat(EtatsNetBase::Chargee) || AEtat(EtatsNetBase::Lecture) ||
      AEtat(EtatsNetBase::Ecriture))
    return;
  const TypeModeOuvertureFichier LMode = GetModeOuverture();
  // Modes without write access return quietly, so changes to a base opened for reading stay in
  // memory with no error.
  if (LMode == GOF_Aucun || LMode == GOF_LectureSeule || LMode == GOF_LectureSeuleExclusive) return;
  TNetBaseTrans::EnregistrerBase();
}

// Used for a change made outside a transaction. A failed save does not reach the code that made
// the change.
void TNetBaseUTI::EnregistrerApresModification() {
  try {
    // EExceptionNet is caught first, as it carries a result whose detail goes to the journal; the
    // general handler has just a message.
    EnregistrerSiFichier();
  } catch (const EExceptionNet& x) {
    // The change stays in memory; the next save writes it.
    JournaliserEchecEnregistrementUTI(TexteResultatAvecDetail(x.GetResultat()));
  } catch (const Exception& x) {
    JournaliserEchecEnregistrementUTI(x.Message());
  }
}

void TNetBaseUTI::SetBaseXi(TBaseXi* ABaseXi) {
  TNetBaseTrans::SetBaseXi(ABaseXi);
  // The typed pointer is a cached cast and must follow each change of base; it is null for a base
  // of another class.
  FBaseXiUTI = dynamic_cast<TBaseXiUTI*>(ABaseXi);
}

void TNetBaseUTI::CopierParametres(TNetBase* AAutre) {
  TNetBaseTrans::CopierParametres(AAutre);
  // The product, version and sharing settings exist just in a users base; for another class the
  // inherited copy is all that happens. The interventions are not copied here: NouvelleInstance
  // passes them on itself.
  if (auto* u = dynamic_cast<TNetBaseUTI*>(AAutre)) {
    FVersionProgramme = u->FVersionProgramme;
    FProduitBase = u->FProduitBase;
    FProduitsAcceptes = u->FProduitsAcceptes;
    FOuverturePartagee = u->FOuverturePartagee;
  }
}

namespace {

TS_RESOURCESTRING(RS_EtatsServeursDecalage, u"décalage");
TS_RESOURCESTRING(RS_EtatsServeursDecalageNombre, u"décalage entre nombre d'articles");
// Written after the articles of a table. A reader that has consumed too much or too little most
// likely finds another value here and stops.
constexpr int32_t KMarqueurEtatsServeurs = 0x01020304;

// Writes the marker, then the number of articles. LireFinTableUTI must read them in the same
// order.
void EcrireFinTableUTI(IFormatter* AFormatter, TXiClientServeur_* ATable) {
  AFormatter->EcrireInteger(KMarqueurEtatsServeurs);
  AFormatter->EcrireInteger(TCustomXi::NbArticles(ATable));
}

void LireFinTableUTI(IFormatter* AFormatter, TXiClientServeur_* ATable) {
  int32_t LMarqueur = 0, LNombre = 0;
  AFormatter->LireInteger(LMarqueur);
  // Tested before the count is read, so a shifted stream gets its own message instead of a
  // misleading difference in counts.
  if (LMarqueur != KMarqueurEtatsServeurs) throw Exception(Charger(RS_EtatsServeursDecalage));
  AFormatter->LireInteger(LNombre);
  // Compared with the table as it stands now, so articles lost or added since the count was
  // written make the reading fail.
  if (LNombre != TCustomXi::NbArticles(ATable))
    throw Exception(Charger(RS_EtatsServeursDecalageNombre));
}

// After the trailer, each server's Ident and state in Ident order.
template <class T>
void EcrireEtatsTableServeurs(IFormatter* AFormatter, TXiClientServeur<T>* ATable) {
  int32_t LEcrits = 0;
  // Idents may have gaps, hence the walk up to the last one with a stop once each article is
  // written. With Idents 1 and 4, steps 2 and 3 are skipped and two entries are written.
  for (uint32_t i = 1; i <= ATable->DernierIdent() && LEcrits < ATable->NbArticles(); ++i) {
    const uint32_t n = ATable->GetNumeroParIdent(i);
    if (!n) continue;
    AFormatter->EcrireCardinal(i);
    AFormatter->EcrireInteger(static_cast<const T*>(ATable->Enregistrement(n))->Etat);
    ++LEcrits;
  }
}

// As many entries as the table has servers (the trailer checked it); the
// state of a server that the table lacks is read and ignored.
template <class T>
void LireEtatsTableServeurs(IFormatter* AFormatter, TXiClientServeur<T>* ATable) {
  // The count is taken before the loop and serves as the number of entries, since the stream does
  // not repeat it. The trailer must therefore have been checked first.
  for (int32_t k = 0, LNombre = ATable->NbArticles(); k < LNombre; ++k) {
    uint32_t LIdent = 0;
    int32_t LEtat = 0;
    AFormatter->LireCardinal(LIdent);
    AFormatter->LireInteger(LEtat);
    const uint32_t n = ATable->GetNumeroParIdent(LIdent);
    // Both values are already consumed here, so skipping an entry leaves the stream at the next
    // one. The range test comes before the cast, so a value outside the states is ignored and the
    // server keeps its own.
    if (!n || LEtat < ES_Arrete || LEtat > ES_EnService) continue;
    // The whole article is read, one field changed and the whole put back, so the other fields of
    // the server keep their values.
    T r;
    ATable->Lire(n, r);
    r.Etat = static_cast<TypeEtatServeur>(LEtat);
    ATable->DoModifier(n, &r);
  }
}

// The trailer goes first, because the states are read back with the count that it has verified.
template <class T>
void EcrireFinServeursUTI(IFormatter* AFormatter, TXiClientServeur<T>* ATable) {
  EcrireFinTableUTI(AFormatter, ATable);
  EcrireEtatsTableServeurs(AFormatter, ATable);
}

template <class T>
void LireFinServeursUTI(IFormatter* AFormatter, TXiClientServeur<T>* ATable) {
  LireFinTableUTI(AFormatter, ATable);
  LireEtatsTableServeurs(AFormatter, ATable);
}

}  // namespace

void TNetXiBaseUtilisateurs::EcrireFinTable(IFormatter* AFormatter) {
  EcrireFinTableUTI(AFormatter, GetTable());
}

void TNetXiBaseUtilisateurs::LireFinTable(IFormatter* AFormatter) {
  LireFinTableUTI(AFormatter, GetTable());
}

// Adds the states of the servers to the common trailer. The cast holds because
// TInstanciateurServeurDonnees declares this stored table for the TXiServeurDonnees class.
void TNetServeurDonnees::EcrireFinTable(IFormatter* AFormatter) {
  EcrireFinServeursUTI(AFormatter, static_cast<TXiServeurDonnees*>(GetTable()));
}

void TNetServeurDonnees::LireFinTable(IFormatter* AFormatter) {
  LireFinServeursUTI(AFormatter, static_cast<TXiServeurDonnees*>(GetTable()));
}

// Same layout as for the data servers; reading and writing must both keep the states after the
// trailer.
void TNetServeurSecondaire::EcrireFinTable(IFormatter* AFormatter) {
  EcrireFinServeursUTI(AFormatter, static_cast<TXiServeurSecondaire*>(GetTable()));
}

void TNetServeurSecondaire::LireFinTable(IFormatter* AFormatter) {
  LireFinServeursUTI(AFormatter, static_cast<TXiServeurSecondaire*>(GetTable()));
}

void TNetBaseUTI::EcrireEtatsServeurs(IFormatter* AFormatter) {
  // Through the stored tables once the base has them, else from the tables.
  if (FNetServeursDonnees && FNetServeursSecondaires) {
    FNetServeursDonnees->EcrireFinTable(AFormatter);
    FNetServeursSecondaires->EcrireFinTable(AFormatter);
    return;
  }
  // Both branches end in EcrireFinServeursUTI, so the layout does not depend on the branch taken:
  // data servers first, then secondary ones.
  EcrireFinServeursUTI(AFormatter, FBaseXiUTI->ServeursDonnees());
  EcrireFinServeursUTI(AFormatter, FBaseXiUTI->ServeursSecondaires());
}

// Mirrors EcrireEtatsServeurs, table by table. A stream written before the stored tables existed
// can be read once they do, as both branches use the same layout.
void TNetBaseUTI::LireEtatsServeurs(IFormatter* AFormatter) {
  if (FNetServeursDonnees && FNetServeursSecondaires) {
    FNetServeursDonnees->LireFinTable(AFormatter);
    FNetServeursSecondaires->LireFinTable(AFormatter);
    return;
  }
  LireFinServeursUTI(AFormatter, FBaseXiUTI->ServeursDonnees());
  LireFinServeursUTI(AFormatter, FBaseXiUTI->ServeursSecondaires());
}

int32_t TNetBaseUTI::VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACodeLecture,
                                     IPtr<IErreur>& AErreur, TypeProduitCorvalis AProduit,
                                     const TypeVersion& AVersion) {
  const int32_t r =
      TNetBaseTrans::VerifierVersion(AListe, ACodeLecture, AErreur, AProduit, AVersion);
  // Turns the inherited 0 into 1 and passes other codes on, so callers never receive 0 from this
  // class.
  return r == 0 ? 1 : r;
}

namespace {

// Declares the stored table of class T under ANom for the in-memory table
// of ATable's class.
template <class T>
TNetXiBaseUtilisateurs* DeclarerNetXiUTI(TNetBaseUTI* ABase, const TClasse& ATable,
                                         const char16_t* ANom) {
  // The cast below relies on ConstruireNetXiUTI building a T, so T must derive from
  // TNetXiBaseUtilisateurs.
  const uint8_t v1[] = {1};
  return static_cast<TNetXiBaseUtilisateurs*>(
      ABase->CreerNetXi(&ConstruireNetXiUTI<T>, ATable, 1, v1, ANom));
}

// Compares the version of the base being read, not that of the program. A base in 3.0.2 is before
// 3.0.3 but not before 3.0.2.
bool AvantUTI(TNetBaseUTI* ABase, std::initializer_list<uint8_t> AVersion) {
  return ABase->GetVersion() < TypeVersion(std::vector<uint8_t>(AVersion));
}

}  // namespace

IPtr<IGestionNetBaseUtilisateurs> ExtensionGestionNetBaseUtilisateurs() {
  return Supports<IGestionNetBaseUtilisateurs>(
      TSingletonDictionnaireExtensions::GetExtension(IGestionNetBaseUtilisateurs::IID));
}

TNetXiBaseUtilisateurs* TInstanciateurVoviVev::Instancier(TNetBaseUTI* b) {
  return DeclarerNetXiUTI<TNetVoviVevUTI>(b, TXiVoviVev::ClasseStatique(), u"VoviVev");
}

// This table exists just in bases before version 4; otherwise the result is null and FNetProfils
// stays null. The translator is added before any article is read, as the profiles fill it and the
// assignments look for it.
TNetXiBaseUtilisateurs* TInstanciateurProfilServeur::Instancier(TNetBaseUTI* b) {
  if (!AvantUTI(b, {4})) return nullptr;
  if (TDictionnaireConvertisseurs* c = b->GetConvertisseurs())
    c->AjouterTranslateurCardinal(CTranslateurProfilServeur);
  return DeclarerNetXiUTI<TNetProfilServeurAvant_4_0_0>(
      b, TNetProfilServeurAvant_4_0_0::ClasseStatique(), u"ProfilServeur");
}

TNetXiBaseUtilisateurs* TInstanciateurServeurDonnees::Instancier(TNetBaseUTI* b) {
  return DeclarerNetXiUTI<TNetServeurDonnees>(b, TXiServeurDonnees::ClasseStatique(),
                                              u"ServeurDonnees");
}

TNetXiBaseUtilisateurs* TInstanciateurServeurSecondaire::Instancier(TNetBaseUTI* b) {
  return DeclarerNetXiUTI<TNetServeurSecondaire>(b, TXiServeurSecondaire::ClasseStatique(),
                                                 u"ServeurSecondaire");
}

// The limits are tested in rising order and the first match wins: 3.0.2 fails the first two tests
// and takes the form before 3.0.3. In reverse order, a 3.0.0 base would be read with the wrong
// record. The stored name and the in-memory class stay the same for each form.
TNetXiBaseUtilisateurs* TInstanciateurUtilisateur::Instancier(TNetBaseUTI* b) {
  const TClasse& t = TXiUtilisateur::ClasseStatique();
  if (AvantUTI(b, {3, 0, 1}))
    return DeclarerNetXiUTI<TNetUtilisateurAvant_3_0_1>(b, t, u"Utilisateur");
  if (AvantUTI(b, {3, 0, 2}))
    return DeclarerNetXiUTI<TNetUtilisateurAvant_3_0_2>(b, t, u"Utilisateur");
  if (AvantUTI(b, {3, 0, 3}))
    return DeclarerNetXiUTI<TNetUtilisateurAvant_3_0_3>(b, t, u"Utilisateur");
  return DeclarerNetXiUTI<TNetUtilisateur>(b, t, u"Utilisateur");
}

// Same rising order, with other limits: a base in 3.0.3 takes the form before 4.0.0, while its
// users already have the current form.
TNetXiBaseUtilisateurs* TInstanciateurGroupeUtilisateurs::Instancier(TNetBaseUTI* b) {
  const TClasse& t = TXiGroupeUtilisateurs::ClasseStatique();
  if (AvantUTI(b, {3, 0, 1}))
    return DeclarerNetXiUTI<TNetGroupeUtilisateursAvant_3_0_1>(b, t, u"GroupeUtilisateurs");
  if (AvantUTI(b, {3, 0, 2}))
    return DeclarerNetXiUTI<TNetGroupeUtilisateursAvant_3_0_2>(b, t, u"GroupeUtilisateurs");
  if (AvantUTI(b, {4, 0, 0}))
    return DeclarerNetXiUTI<TNetGroupeUtilisateursAvant_4_0_0>(b, t, u"GroupeUtilisateurs");
  return DeclarerNetXiUTI<TNetGroupeUtilisateurs>(b, t, u"GroupeUtilisateurs");
}

// Uses the same limit as the server profiles, so the translator has been declared whenever the
// older assignment form is chosen.
TNetXiBaseUtilisateurs* TInstanciateurAffectationUtilisateur::Instancier(TNetBaseUTI* b) {
  const TClasse& t = TXiAffectationUtilisateur::ClasseStatique();
  if (AvantUTI(b, {4}))
    return DeclarerNetXiUTI<TNetAffectationUtilisateurAvant_4_0_0>(b, t, u"AffectationUtilisateur");
  return DeclarerNetXiUTI<TNetAffectationUtilisateur>(b, t, u"AffectationUtilisateur");
}

void TNetBaseUTI::InstancierNetDonnees() {
  TNetBaseTrans::InstancierNetDonnees();
  // The tables are read in this order, each completed by its initial
  // articles once read: the groups go before the users, whose initial
  // articles need the administration group, and the server profiles before
  // the assignments that they translate.
  FNetVoviVev = TInstanciateurVoviVev::Instancier(this);
  FNetProfils = TInstanciateurProfilServeur::Instancier(this);
  FNetServeursDonnees = TInstanciateurServeurDonnees::Instancier(this);
  FNetServeursSecondaires = TInstanciateurServeurSecondaire::Instancier(this);
  FNetGroupes = TInstanciateurGroupeUtilisateurs::Instancier(this);
  FNetUtilisateursForme = TInstanciateurUtilisateur::Instancier(this);
  // Null when an older form was chosen; FNetUtilisateursForme holds the table whatever its form.
  FNetUtilisateurs = dynamic_cast<TNetUtilisateur*>(FNetUtilisateursForme);
  FNetAffectations = TInstanciateurAffectationUtilisateur::Instancier(this);
  AjouterNetDonnee(CreerNonCompte<TNetDonneeNotification>(
      this, GetBaseXi() ? GetBaseXi()->GestionnaireInvocateurs() : nullptr));
  // The interventions may have been set before the tables existed, as NouvelleInstance does; this
  // call hands them to the tables just created.
  SetInterventions(FInterventions);
}

// Keeps the interventions for tables created later and gives them to those already present. The
// VoviVev and profile tables are not in the list and receive none.
void TNetBaseUTI::SetInterventions(IPtr<IInterventionsBaseUtilisateurs> AInterventions) {
  FInterventions = std::move(AInterventions);
  for (TNetXiBaseUtilisateurs* t :
       {FNetServeursDonnees, FNetUtilisateursForme, FNetGroupes, FNetAffectations})
    if (t) t->SetInterventions(FInterventions);
}

TNetXiBaseUtilisateurs* TNetBaseUTI::NetTableUTI(const UString& ANom) {
  return dynamic_cast<TNetXiBaseUtilisateurs*>(GetNetTableParNom(ANom));
}

void TNetBaseUTI::AvantLectureBase(IPtr<IErreur>& AErreur) {
  TNetBaseTrans::AvantLectureBase(AErreur);
  // Reset for each reading, so the total journaled afterwards does not include a previous one.
  FAffectationsIgnorees = 0;
}

void TNetBaseUTI::ApresLectureBase(IProgression* AProgression, IPtr<IErreur>& AErreur) {
  TNetBaseTrans::ApresLectureBase(AProgression, AErreur);
  // One journal line gives the total of skipped assignments; a reading that skipped none leaves no
  // line.
  if (FAffectationsIgnorees > 0)
    JournaliserEchecEnregistrementUTI(
        Format(RS_AffectationsIgnorees, {int64_t(FAffectationsIgnorees)}));
  // Runs after the inherited work and receives the version of the file, not of the program, so the
  // clean-up can depend on what was read.
  if (FInterventions) FInterventions->NettoyerApresLecture(GetVersionFichier());
}

IPtr<TNetBase> TNetBaseUTI::NouvelleInstance(
    uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
    IPtr<IPersonnalisationNetBase> APersonnalisation,
    TGestionnaireInvocateursMultiples* AGestionnaireNotif) {
  auto b = Nouveau<TNetBaseUTI>(ANumeroBase, ABaseXi, AEtatsInitiaux, std::move(APersonnalisation),
                                AGestionnaireNotif);
  b->ConfigurerProduit(FProduitBase,
                       FVersionProgramme.Numeros.size() > 3 ? FVersionProgramme.Numeros[3] : 0,
                       FProduitsAcceptes);
  b->FOuverturePartagee = FOuverturePartagee;
  b->SetInterventions(FInterventions);
  return b;
}

// --- The ".profils" layout.

TNetBase* TNetFormatterBaseUtilisateurs::Base() const {
  // The container may be absent or hold another kind of base; the result is then null, which the
  // callers test.
  IFichierNetBase* f = GetFichierNetBase();
  return f ? dynamic_cast<TNetBase*>(f->GetNetBase()) : nullptr;
}

// Reads, in order, four identifying bytes, the product, the version and the fixed block. A value
// out of range throws. Besides filling its parameters it sets FNombreAnnonce, which DebutDonnees
// compares with the number of tables read.
void TNetFormatterBaseUtilisateurs::LireEntete(uint32_t& AProduit, TypeVersion& AVersion,
                                               uint32_t& AFlags, UString& AIdentifiant) {
  uint8_t LEntete[4] = {};
  // The signature is stored low byte first. The length test comes first, so a file too short to
  // hold it is refused before its bytes are examined.
  if (LireOctets(LEntete, 4) != 4 || (LEntete[0] | LEntete[1] << 8) != KSignature ||
      LEntete[2] != KVersionFichierProfils || LEntete[3] != KFormeEnteteProfils)
    LeverLectureProfils(Charger(RS_ProfilsEnteteInconnue));
  int32_t LProduit = 0, LNombreNumeros = 0;
  LireLongInt(LProduit);
  LireLongInt(LNombreNumeros);
  // Exactly four numbers, the first below 40, the next two below 10.
  if (LNombreNumeros != 4) LeverLectureProfils(Charger(RS_ProfilsVersionNonRaisonnable));
  std::vector<uint8_t> LNumeros(4);
  for (auto& n : LNumeros) {
    int32_t v = 0;
    LireLongInt(v);
    // Tested before the cast to a byte: otherwise 256 would become 0 and pass the limits below.
    if (v < 0 || v > 255) LeverLectureProfils(Charger(RS_ProfilsVersionNonRaisonnable));
    n = static_cast<uint8_t>(v);
  }
  if (LNumeros[0] >= 40 || LNumeros[1] >= 10 || LNumeros[2] >= 10)
    LeverLectureProfils(Charger(RS_ProfilsVersionNonRaisonnable));
  uint8_t LBase[KTailleEnteteNetBaseProfils] = {};
  if (LireOctets(LBase, KTailleEnteteNetBaseProfils) != KTailleEnteteNetBaseProfils)
    LeverLectureProfils(Charger(RS_ProfilsEnteteNetBase));
  // Builds a 32-bit value stored low byte first: bytes 2, 1, 0, 0 give 258. The top byte is made
  // unsigned before its shift so that it does not run into the sign bit of an int.
  auto Mot = [&](int i) {
    return uint32_t(LBase[i]) | LBase[i + 1] << 8 | LBase[i + 2] << 16 |
           uint32_t(LBase[i + 3]) << 24;
  };
  FNombreAnnonce = static_cast<int32_t>(Mot(0));
  // A count with its top bit set becomes negative and is refused, because DebutDonnees takes a
  // negative count as nothing to check.
  if (FNombreAnnonce < 0) LeverLectureProfils(Charger(RS_ProfilsEnteteNetBase));
  AFlags = Mot(4);
  // A length byte of 200 is cut to 38, so the loop reads no further than offset 46 of the block.
  const int32_t LLongueur = std::min<int32_t>(LBase[8], KTailleIdentifiantProfils);
  AIdentifiant.clear();
  for (int32_t i = 0; i < LLongueur; ++i)
    AIdentifiant.push_back(static_cast<char16_t>(LBase[9 + i]));
  AProduit = static_cast<uint32_t>(LProduit);
  AVersion = TypeVersion(std::move(LNumeros));
}

// Looks at the header without disturbing a reading in progress: it goes to the start, reads, and
// puts the position back whether or not the header was good. The version comes from the file, but
// the product comes from GetProduit; a bad header gives -1.
int32_t TNetFormatterBaseUtilisateurs::LireVersion(TypeVersion& AVersion,
                                                   TypeProduitCorvalis& AProduit) {
  AProduit = GetProduit();
  const int64_t LPosition = GetFlux()->GetPosition();
  int32_t r = 1;
  try {
    GetFlux()->SetPosition(0);
    uint32_t LProduit = 0, LFlags = 0;
    UString LIdentifiant;
    // LireEntete overwrites the announced count, which DebutDonnees still needs, so it is kept
    // aside and put back.
    const int32_t LAnnonce = FNombreAnnonce;
    LireEntete(LProduit, AVersion, LFlags, LIdentifiant);
    FNombreAnnonce = LAnnonce;
  } catch (const Exception&) {
    r = -1;
  }
  GetFlux()->SetPosition(LPosition);
  return r;
}

// Must run before the tables are read: it resets the number of tables read, sets the product used
// by the older group forms, and leaves the flux at the first DATA block.
void TNetFormatterBaseUtilisateurs::LireEnteteFichier(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FNombreLues = 0;
  uint32_t LProduit = 0, LFlags = 0;
  TypeVersion LVersion;
  UString LIdentifiant;
  LireEntete(LProduit, LVersion, LFlags, LIdentifiant);
  TNetBase* b = Base();
  // The product is checked before the base is altered, so a file of another product changes
  // neither its identifier nor its flags.
  if (auto* u = dynamic_cast<TNetBaseUTI*>(b); u && !u->ProduitAccepte(LProduit))
    LeverLectureProfils(Charger(RS_ProfilsMauvaisProduit));
  if (b) {
    // The product of the users base that wrote the file: older forms read by it.
    if (LProduit <= 0xFF) b->SetProduit(static_cast<TypeProduitCorvalis>(LProduit));
    b->SetIdentifiantBase(LIdentifiant);
    // Bit 0 is the free flag and bit 1 the example one, as in EcrireEnteteFichier: the value 3
    // sets both.
    b->SetDrapeauLibre((LFlags & 1) != 0);
    b->SetNouvelleBaseCommeExemple((LFlags & 2) != 0);
  }
  UString LEtiquette;
  LireString(LEtiquette);
  if (LEtiquette != u"PARAM") LeverLectureProfils(Charger(RS_ProfilsSignatureParametres));
  int32_t LTaille = 0;
  LireLongInt(LTaille);
  const int64_t LDebut = GetFlux()->GetPosition();
  // Refuses a negative size, or one beyond the end of the flux, before the parameters are read.
  if (LTaille < 0 || LTaille > GetFlux()->Restant())
    LeverLectureProfils(Charger(RS_ProfilsTailleParametres));
  if (auto* f = dynamic_cast<TFichierNetBase*>(GetFichierNetBase()))
    f->LireParametresBase(this, AErreur);
  // The parameters must use exactly the announced size, or the next label would be read from the
  // wrong place. If the container has another class, nothing is read and just a size of 0 passes.
  if (GetFlux()->GetPosition() - LDebut != LTaille)
    LeverLectureProfils(Charger(RS_ProfilsTailleParametres));
}

// Answers whether another table follows, and consumes its DATA label when one does, so
// LireNetDonnee starts at the table's name. Any other text is put back by restoring the position,
// and ends the tables.
bool TNetFormatterBaseUtilisateurs::DebutDonnees() {
  const int64_t LPosition = GetFlux()->GetPosition();
  if (GetFlux()->Restant() > 0) {
    UString LEtiquette;
    LireString(LEtiquette);
    if (LEtiquette == u"DATA") return true;
    GetFlux()->SetPosition(LPosition);
  }
  // At the end, the number read must equal the number announced: 8 announced and 7 found refuses
  // the file.
  if (FNombreAnnonce >= 0 && FNombreLues != FNombreAnnonce)
    LeverLectureProfils(Charger(RS_ProfilsNombreTables));
  return false;
}

void TNetFormatterBaseUtilisateurs::LireNetDonnee(TCustomNetDonnee*& ADonnee,
                                                  IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  UString LNom, LClasse;
  int32_t LTaille = 0;
  LireString(LNom);
  LireString(LClasse);
  LireLongInt(LTaille);
  const int64_t LDebut = GetFlux()->GetPosition();
  // Checked before the table is looked up, since the size is also used to jump over a table that
  // the base does not have.
  if (LTaille < 0 || LTaille > GetFlux()->Restant())
    LeverLectureProfils(Format(RS_ProfilsTailleDonnee, {LNom}));
  TNetBase* b = Base();
  TCustomNetDonnee* d = b ? b->GetNetDonneeParNom(LNom) : nullptr;
  // Counted before the test on d, so a table that is written but no longer known still counts
  // towards the announced number.
  ++FNombreLues;
  if (!d) {
    // The stored size lets the reading jump to the next block. The unknown table is reported
    // through AErreur, not thrown, so the rest can still be read.
    GetFlux()->SetPosition(LDebut + LTaille);
    AErreur = Nouveau<TErreur>(Format(RS_ProfilsDonneeInconnue, {LNom}));
    return;
  }
  d->Deserialiser(this, nullptr);
  ADonnee = d;
  // A table that reads more or less than was written has lost its place in the flux, so the
  // reading stops instead of going on with shifted data.
  if (GetFlux()->GetPosition() - LDebut != LTaille)
    LeverLectureProfils(Format(RS_ProfilsTailleDonnee, {LNom}));
}

void TNetFormatterBaseUtilisateurs::EcrireEnteteFichier(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  TNetBase* b = Base();
  auto* u = dynamic_cast<TNetBaseUTI*>(b);
  const uint8_t LEntete[4] = {uint8_t(KSignature), uint8_t(KSignature >> 8), KVersionFichierProfils,
                              KFormeEnteteProfils};
  EcrireOctets(LEntete, 4);
  // Writes the base's own product rather than the one taken from the file it was read from, so a
  // file accepted from another product is saved under this one.
  EcrireLongInt(u ? static_cast<int32_t>(u->GetProduitBase()) : 0);
  const TypeVersion LVersion = b ? b->GetVersionProgramme() : TypeVersion();
  // LireEntete requires exactly four numbers here, which ConfigurerProduit provides.
  EcrireLongInt(static_cast<int32_t>(LVersion.Numeros.size()));
  for (uint8_t n : LVersion.Numeros) EcrireLongInt(n);
  auto* LConteneur = dynamic_cast<TFichierNetBase*>(GetFichierNetBase());
  uint8_t LBase[KTailleEnteteNetBaseProfils] = {};
  // Must match the number of blocks written by EcrireNetDonnee, because DebutDonnees refuses a
  // file where the two differ.
  const uint32_t LNombre =
      LConteneur ? static_cast<uint32_t>(LConteneur->GetNetDonnees().size()) : 0;
  const uint32_t LFlags =
      b ? (b->GetDrapeauLibre() ? 1u : 0u) | (b->GetNouvelleBaseCommeExemple() ? 2u : 0u) : 0;
  // Both values are written low byte first, as LireEntete rebuilds them: a count of 258 gives 2,
  // 1, 0, 0.
  for (int i = 0; i < 4; ++i) {
    LBase[i] = static_cast<uint8_t>(LNombre >> (8 * i));
    LBase[4 + i] = static_cast<uint8_t>(LFlags >> (8 * i));
  }
  // The identifier as a short string of single-byte characters.
  const UString LIdentifiant = b ? b->GetIdentifiantBase() : UString();
  const size_t LLongueur = std::min<size_t>(LIdentifiant.size(), KTailleIdentifiantProfils);
  LBase[8] = static_cast<uint8_t>(LLongueur);
  // A character above 0xFF does not fit in one byte and becomes a question mark, so such an
  // identifier is not read back as it was.
  for (size_t i = 0; i < LLongueur; ++i)
    LBase[9 + i] = LIdentifiant[i] <= 0xFF ? static_cast<uint8_t>(LIdentifiant[i]) : uint8_t('?');
  EcrireOctets(LBase, KTailleEnteteNetBaseProfils);
  EcrireString(u"PARAM");
  const int64_t LTaille = GetFlux()->GetPosition();
  // Holds the place of the size, known just after the parameters are written. It is then filled in
  // and the position moved back to the end.
  EcrireLongInt(0);
  if (LConteneur) LConteneur->EcrireParametresBase(this, AErreur);
  const int64_t LFin = GetFlux()->GetPosition();
  GetFlux()->SetPosition(LTaille);
  // The four bytes of the size itself are not counted. With the size at 100 and the end at 180, 76
  // is written, which is what LireEnteteFichier measures from just after the size.
  EcrireLongInt(static_cast<int32_t>(LFin - LTaille - 4));
  GetFlux()->SetPosition(LFin);
}

// Writes the label, name, class name, size and content. DebutDonnees reads the label and
// LireNetDonnee the rest, so a change of order must be made in all three.
void TNetFormatterBaseUtilisateurs::EcrireNetDonnee(TCustomNetDonnee* ADonnee,
                                                    IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  EcrireString(u"DATA");
  EcrireString(ADonnee->GetNom());
  EcrireString(ADonnee->ClassName());
  const int64_t LTaille = GetFlux()->GetPosition();
  // Filled in afterwards, as for the parameters, once Serialiser has shown how long the content
  // is.
  EcrireLongInt(0);
  ADonnee->Serialiser(this, nullptr);
  const int64_t LFin = GetFlux()->GetPosition();
  GetFlux()->SetPosition(LTaille);
  EcrireLongInt(static_cast<int32_t>(LFin - LTaille - 4));
  // Back to the end, or the next block would overwrite the content just written.
  GetFlux()->SetPosition(LFin);
}

// A single formatter class serves as both the current one and the whole list of known ones.
void TListeNetFormatterClassBaseUtilisateurs::DeclarerFormatters() {
  FFormatterCourant = ClasseNetFormatter<TNetFormatterBaseUtilisateurs>();
  FFormatters = {FFormatterCourant};
}

TNetFichierParametresUtilisateurs::TNetFichierParametresUtilisateurs(INetBaseFichier* ANetBase)
    : TFichierNetBase(ANetBase, TBinaryFormatterClass{}, UString(CExtensionProfils)) {}

TPersonnalisationBaseUTI::TPersonnalisationBaseUTI()
    : TPersonnalisationNetBase(Nouveau<TListeNetFormatterClassBaseUtilisateurs>()) {}

// Gives the base its own kind of file container, which carries the extension of this layout and a
// binary formatter.
void TPersonnalisationBaseUTI::CreerFichierNetBase(TNetBase* ABase,
                                                   IPtr<IFichierNetBase>& AFichier) {
  AFichier = Nouveau<TNetFichierParametresUtilisateurs>(static_cast<INetBaseFichier*>(ABase));
}

}  // namespace tessaron
