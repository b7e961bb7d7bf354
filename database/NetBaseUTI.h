// The stored form of the users base and its ".profils" file: the stored
// records of its six tables (references to other tables stored as Idents)
// and the older records that earlier versions wrote (read only, chosen by
// the version of the file read), their stored tables, the stored users base
// TNetBaseUTI with its product and version, the users-base manager's
// interface, the file layout of ".profils" with its registry and container,
// and the personalisation that builds them for one users base.
//
// Files below 4 held server profiles where data servers now are: each
// profile read becomes a data server, and the assignments are translated
// from profiles to data servers (in single-server mode only the first
// profile is kept, and the assignments are dropped and counted).
//
// The ".profils" layout: a 4-byte file header (signature 0x0155, file version
// 1, header form 3), the product code and the version as 32-bit values, a
// 48-byte base header (count of data sections, flags, base identifier as a
// short string), an empty "PARAM" section, then one "DATA" section per
// stored table (name, class name, 32-bit size, content). The whole file is
// written by the container's full write.
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/FichierNetBase.h"
#include "database/ListeNetFormatterClass.h"
#include "database/NetBase.h"
#include "database/NetBaseTrans.h"
#include "database/NetFormatter.h"
#include "database/NetXi.h"
#include "database/NetXiTrans.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

class TNetBaseUTI;

// --- Stored records (references as Idents, 0 for none).

struct TypeNetUtilisateur {
  uint32_t Ident = 0;
  TypeGenreUtilisateur GenreUtilisateur = GU_Standard;
  UString Civilite;
  UString Nom;
  UString Prenom;
  TypeLoginChiffre LoginUtilisateur;
  TypeMotDePasseChiffre MotDePasse;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  UString Email;
  UString NumTelephoneFixe;
  UString NumTelephonePortable;
  UString IdentifiantLDAP;
  UString IdentifiantCAS;
  uint32_t IdentVoviVev = 0;
};
TS_DECRIRE_RECORD(TypeNetUtilisateur,
                  (Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur, MotDePasse,
                   MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable,
                   IdentifiantLDAP, IdentifiantCAS, IdentVoviVev))

struct TypeNetGroupeUtilisateurs {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Autorisations = 0;  // a TypeGenreAutorisation
  // ConnexionAutorisee then Droits, by kind of client (GCM_KIV first).
  bool ConnexionAutoriseeKIV = false;
  bool ConnexionAutoriseeVieScolaire = false;
  std::vector<uint8_t> DroitsKIV;
  std::vector<uint8_t> DroitsVieScolaire;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentVoviVev = 0;
};
TS_DECRIRE_RECORD(TypeNetGroupeUtilisateurs,
                  (Ident, Nom, Autorisations, ConnexionAutoriseeKIV, ConnexionAutoriseeVieScolaire,
                   DroitsKIV, DroitsVieScolaire, DeconnexionAuto, DelaiDeconnexion, IdentVoviVev))

struct TypeNetAffectationUtilisateur {
  uint32_t Ident = 0;
  uint32_t IdentServeurDonnees = 0;
  uint32_t IdentUtilisateur = 0;
  uint32_t IdentGroupeUtilisateurs = 0;
};
TS_DECRIRE_RECORD(TypeNetAffectationUtilisateur,
                  (Ident, IdentServeurDonnees, IdentUtilisateur, IdentGroupeUtilisateurs))

struct TypeNetServeurDonnees {
  uint32_t Ident = 0;
  UString GUID;
  UString NomSysteme;
  UString NomPublie;
  UString FichierBase;
  TypeParametresPublication ParametresPublication;
};
TS_DECRIRE_RECORD(TypeNetServeurDonnees,
                  (Ident, GUID, NomSysteme, NomPublie, FichierBase, ParametresPublication))

struct TypeNetServeurSecondaire {
  uint32_t Ident = 0;
  UString GUID;
  UString NomPublie;
  TypeGenreServeurSecondaire Genre = GSS_ServeurHttp;
  uint32_t IdentServeurDonnees = 0;
  TypeParametresPublication ParametresPublication;
};
TS_DECRIRE_RECORD(TypeNetServeurSecondaire,
                  (Ident, GUID, NomPublie, Genre, IdentServeurDonnees, ParametresPublication))

struct TypeNetVoviVev {
  uint32_t Ident = 0;
  UString Email;
  TypeMotDePasseChiffre MotDePasse;
  UString Guid;
  TypeEtatVoviVev Etat = ELE_DemandeCreation;
  UString Details;
};
TS_DECRIRE_RECORD(TypeNetVoviVev, (Ident, Email, MotDePasse, Guid, Etat, Details))

// --- Older stored records, read only (written by earlier versions).
// Logins and passwords are the hexadecimal of the older fixed forms.

struct TypeNetUtilisateurAvant_3_0_1 {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  UString NomUtilisateur;
  UString LoginUtilisateurHexa;
  UString MotDePasseHexa;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  UString Email;
  UString IdentifiantLDAP;
};
TS_DECRIRE_RECORD(TypeNetUtilisateurAvant_3_0_1,
                  (Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateurHexa, MotDePasseHexa,
                   MDPModifiable, AdminPotentiel, Email, IdentifiantLDAP))

struct TypeNetUtilisateurAvant_3_0_2 {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  UString NomUtilisateur;
  UString LoginUtilisateurHexa;
  UString MotDePasseHexa;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  UString Email;
  UString IdentifiantLDAP;
  uint32_t IdentVoviVev = 0;
};
TS_DECRIRE_RECORD(TypeNetUtilisateurAvant_3_0_2,
                  (Ident, GenreUtilisateur, NomUtilisateur, LoginUtilisateurHexa, MotDePasseHexa,
                   MDPModifiable, AdminPotentiel, Email, IdentifiantLDAP, IdentVoviVev))

struct TypeNetUtilisateurAvant_3_0_3 {
  uint32_t Ident = 0;
  uint32_t GenreUtilisateur = 0;
  UString Civilite;
  UString Nom;
  UString Prenom;
  UString LoginUtilisateurHexa;
  UString MotDePasseHexa;
  bool MDPModifiable = false;
  bool AdminPotentiel = false;
  UString Email;
  UString NumTelephoneFixe;
  UString NumTelephonePortable;
  UString IdentifiantLDAP;
  UString IdentifiantCAS;
  uint32_t IdentVoviVev = 0;
};
TS_DECRIRE_RECORD(TypeNetUtilisateurAvant_3_0_3,
                  (Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateurHexa,
                   MotDePasseHexa, MDPModifiable, AdminPotentiel, Email, NumTelephoneFixe,
                   NumTelephonePortable, IdentifiantLDAP, IdentifiantCAS, IdentVoviVev))

struct TypeNetGroupeUtilisateursAvant_3_0_1 {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Autorisations = 0;
  std::vector<uint8_t> Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
};
TS_DECRIRE_RECORD(TypeNetGroupeUtilisateursAvant_3_0_1,
                  (Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion))

struct TypeNetGroupeUtilisateursAvant_3_0_2 {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Autorisations = 0;
  std::vector<uint8_t> Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentVoviVev = 0;
};
TS_DECRIRE_RECORD(TypeNetGroupeUtilisateursAvant_3_0_2,
                  (Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion,
                   IdentVoviVev))

struct TypeNetGroupeUtilisateursAvant_4_0_0 {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t Autorisations = 0;
  std::vector<uint8_t> Droits;
  bool DeconnexionAuto = false;
  uint32_t DelaiDeconnexion = 0;
  uint32_t IdentVoviVev = 0;
  std::vector<uint8_t> DroitsKIV;
};
TS_DECRIRE_RECORD(TypeNetGroupeUtilisateursAvant_4_0_0,
                  (Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion,
                   IdentVoviVev, DroitsKIV))

// Before 4 the data server of an assignment was a server profile.
using TypeNetAffectationUtilisateurAvant_4_0_0 = TypeNetAffectationUtilisateur;

// The server profiles that data servers replaced in version 4.
struct TypeNetProfilServeurAvant_4_0_0 {
  uint32_t Ident = 0;
  UString Nom;
  UString PortTcpEcoute;
  UString BaseAssociee;
  UString PosteHote;
  uint32_t AdresseHote = 0;  // IPv4
  bool Iconifier = false;
  bool DemarrerEnService = false;
};
TS_DECRIRE_RECORD(TypeNetProfilServeurAvant_4_0_0,
                  (Ident, Nom, PortTcpEcoute, BaseAssociee, PosteHote, AdresseHote, Iconifier,
                   DemarrerEnService))

// The translator of old server-profile Idents into data-server Idents, in
// the converters of a read of a file below 4.
inline constexpr char16_t CTranslateurProfilServeur[] = u"ProfilServeurEnServeurDonnees";

// What the product that holds the users base does to it while a file is
// read: the stored form calls it inside the read.
struct IInterventionsBaseUtilisateurs : public virtual IInterface {
  TS_INTERFACE(IInterventionsBaseUtilisateurs, "{6B06C993-C685-4F8C-9ECA-5DCA81E4C279}");
  // Each GA_Admin group read, whatever the file's version.
  virtual void CorrigerGroupeAdministration(IInfosNetBase* ABase,
                                            TypeGroupeUtilisateurs& AGroupe) = 0;
  // Each other group read from a file older than the users base's version.
  virtual void ConvertirDroitsGroupe(IInfosNetBase* ABase, TypeGroupeUtilisateurs& AGroupe) = 0;
  // Once the whole base is read: AVersionFichier is the version of the file.
  virtual void NettoyerApresLecture(const TypeVersion& AVersionFichier) = 0;
};

// The interventions that do nothing, over the users base they are made for
// (not owned); the product's derive from it.
class TInterventionsBaseUtilisateurs : public TObjetInterfacable,
                                       public virtual IInterventionsBaseUtilisateurs {
 public:
  TS_CLASSE(TInterventionsBaseUtilisateurs, TObjetInterfacable)
  TS_INTERFACES(IInterventionsBaseUtilisateurs)
  explicit TInterventionsBaseUtilisateurs(TBaseXiUTI* ABase)
      : TObjetInterfacable(true), FBase(ABase) {}
  void CorrigerGroupeAdministration(IInfosNetBase*, TypeGroupeUtilisateurs&) override {}
  void ConvertirDroitsGroupe(IInfosNetBase*, TypeGroupeUtilisateurs&) override {}
  void NettoyerApresLecture(const TypeVersion&) override {}
  TBaseXiUTI* Base() const { return FBase; }

 protected:
  TBaseXiUTI* FBase;
};

// --- Stored tables.

// A stored table of the users base: references cross the file as Idents.
// Its changes reach other processes as the users-base change orders, not as
// commands; a change made outside a transaction saves the whole base.
class TNetXiBaseUtilisateurs : public TNetXiTrans {
 public:
  TS_CLASSE(TNetXiBaseUtilisateurs, TNetXiTrans)
  TNetXiBaseUtilisateurs(TNetBase* ABase, IPtr<ISessionDeTravail> ASession, const UString& ANom,
                         TXiClientServeur_* ATable, TBaseXi* ABaseXi);
  void EnregistrerModificationArticle(int32_t, uint32_t) override {}
  void ApresModificationArticle(int32_t AGenre, uint32_t ANumero) override;

  TBaseXiUTI* GetBaseUTI() const { return FBaseUTI; }
  // Set by the base on the data-server, user, group and assignment tables.
  IInterventionsBaseUtilisateurs* GetInterventions() const { return FInterventions.get(); }
  void SetInterventions(IPtr<IInterventionsBaseUtilisateurs> AInterventions) {
    FInterventions = std::move(AInterventions);
  }
  // The users base that owns the table, when it is one.
  TNetBaseUTI* GetNetBaseUTI() const;
  // The trailer of the table in a users base sent to a client: the marker
  // 0x01020304 and the article count (32-bit). Reading raises "décalage"
  // for another marker and "décalage entre nombre d'articles" for another
  // count than the table's.
  virtual void EcrireFinTable(IFormatter* AFormatter);
  virtual void LireFinTable(IFormatter* AFormatter);

 protected:
  // The article of AIdent in ACible; 0 for Ident 0 when AOptionnel. An
  // unknown Ident, or 0 where a reference is obligatory, is a record error.
  uint32_t IdentEnArticle(TXiClientServeur_* ACible, uint32_t AIdent, bool AOptionnel,
                          const char16_t* AChamp, IPtr<IErreur>& AErreur);
  // The Ident of article ANumero of ACible, under the same rules.
  uint32_t ArticleEnIdent(TXiClientServeur_* ACible, uint32_t ANumero, bool AOptionnel,
                          const char16_t* AChamp, IPtr<IErreur>& AErreur);

 private:
  TBaseXiUTI* FBaseUTI;
  IPtr<IInterventionsBaseUtilisateurs> FInterventions;
};

// The stored table of memory records TMemoire in stored records TStocke.
template <class TMemoire, class TStocke>
class TNetXiBaseUtilisateursType : public TNetXiBaseUtilisateurs {
 public:
  using TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs;
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& ASerialisateur) override {
    ASerialisateur = &DescriptionEnregistrement<TStocke>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur,
                          int32_t) override {
    AErreur = nullptr;
    if (AMemoire)
      LireEnregistrement(*static_cast<const TStocke*>(AStocke), *static_cast<TMemoire*>(AMemoire),
                         AErreur);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur, uint32_t,
                           int32_t) override {
    AErreur = nullptr;
    TStocke& s = *static_cast<TStocke*>(AStocke);
    s = TStocke();
    EcrireEnregistrement(*static_cast<const TMemoire*>(AMemoire), s, AErreur);
  }

 protected:
  virtual void LireEnregistrement(const TStocke& AStocke, TMemoire& AMemoire,
                                  IPtr<IErreur>& AErreur) = 0;
  virtual void EcrireEnregistrement(const TMemoire& AMemoire, TStocke& AStocke,
                                    IPtr<IErreur>& AErreur) = 0;
};

// An older stored form: read only; writing it is a record error.
template <class TMemoire, class TStocke>
class TNetXiBaseUtilisateursAncien : public TNetXiBaseUtilisateursType<TMemoire, TStocke> {
 public:
  using TNetXiBaseUtilisateursType<TMemoire, TStocke>::TNetXiBaseUtilisateursType;

 protected:
  void EcrireEnregistrement(const TMemoire&, TStocke&, IPtr<IErreur>& e) override {
    RefuserEcriture(e);
  }

 private:
  void RefuserEcriture(IPtr<IErreur>& e);
};

// Groups of every form end with the rights step: with interventions and a
// base, a GA_Admin group gets the administrator's rights, any other group
// read from a file older than the program has its rights converted.
void EtapeDroitsGroupeUTI(TNetXiBaseUtilisateurs& ATable, TypeGroupeUtilisateurs& AGroupe);

class TNetUtilisateur : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateur> {
 public:
  TS_CLASSE(TNetUtilisateur, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

 protected:
  // A login or password container that cannot be deciphered refuses the
  // article (EExceptionDeserialisationArticle, "Erreur de déchiffrement.").
  void LireEnregistrement(const TypeNetUtilisateur& s, TypeUtilisateur& m,
                          IPtr<IErreur>& e) override;
  void EcrireEnregistrement(const TypeUtilisateur& m, TypeNetUtilisateur& s,
                            IPtr<IErreur>& e) override;
};

class TNetGroupeUtilisateurs
    : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs> {
 public:
  TS_CLASSE(TNetGroupeUtilisateurs, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

 protected:
  void LireEnregistrement(const TypeNetGroupeUtilisateurs& s, TypeGroupeUtilisateurs& m,
                          IPtr<IErreur>& e) override;
  void EcrireEnregistrement(const TypeGroupeUtilisateurs& m, TypeNetGroupeUtilisateurs& s,
                            IPtr<IErreur>& e) override;
};

class TNetAffectationUtilisateur
    : public TNetXiBaseUtilisateursType<TypeAffectationUtilisateur, TypeNetAffectationUtilisateur> {
 public:
  TS_CLASSE(TNetAffectationUtilisateur, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

 protected:
  void LireEnregistrement(const TypeNetAffectationUtilisateur& s, TypeAffectationUtilisateur& m,
                          IPtr<IErreur>& e) override;
  void EcrireEnregistrement(const TypeAffectationUtilisateur& m, TypeNetAffectationUtilisateur& s,
                            IPtr<IErreur>& e) override;
};

class TNetServeurDonnees
    : public TNetXiBaseUtilisateursType<TypeServeurDonnees, TypeNetServeurDonnees> {
 public:
  TS_CLASSE(TNetServeurDonnees, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // The trailer, then each server's Ident (32-bit) and state (32-bit).
  void EcrireFinTable(IFormatter* AFormatter) override;
  void LireFinTable(IFormatter* AFormatter) override;

 protected:
  void LireEnregistrement(const TypeNetServeurDonnees& s, TypeServeurDonnees& m,
                          IPtr<IErreur>& e) override;
  void EcrireEnregistrement(const TypeServeurDonnees& m, TypeNetServeurDonnees& s,
                            IPtr<IErreur>& e) override;
};

class TNetServeurSecondaire
    : public TNetXiBaseUtilisateursType<TypeServeurSecondaire, TypeNetServeurSecondaire> {
 public:
  TS_CLASSE(TNetServeurSecondaire, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;
  // The trailer, then each server's Ident (32-bit) and state (32-bit).
  void EcrireFinTable(IFormatter* AFormatter) override;
  void LireFinTable(IFormatter* AFormatter) override;

 protected:
  void LireEnregistrement(const TypeNetServeurSecondaire& s, TypeServeurSecondaire& m,
                          IPtr<IErreur>& e) override;
  void EcrireEnregistrement(const TypeServeurSecondaire& m, TypeNetServeurSecondaire& s,
                            IPtr<IErreur>& e) override;
};

class TNetVoviVevUTI : public TNetXiBaseUtilisateursType<TypeVoviVev, TypeNetVoviVev> {
 public:
  TS_CLASSE(TNetVoviVevUTI, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

 protected:
  // A password container that cannot be deciphered refuses the article.
  void LireEnregistrement(const TypeNetVoviVev& s, TypeVoviVev& m, IPtr<IErreur>& e) override;
  void EcrireEnregistrement(const TypeVoviVev& m, TypeNetVoviVev& s, IPtr<IErreur>& e) override;
};

// --- Older forms.

class TNetUtilisateurAvant_3_0_1
    : public TNetXiBaseUtilisateursAncien<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_1> {
 public:
  TS_CLASSE(TNetUtilisateurAvant_3_0_1, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursAncien::TNetXiBaseUtilisateursAncien;

 protected:
  void LireEnregistrement(const TypeNetUtilisateurAvant_3_0_1& s, TypeUtilisateur& m,
                          IPtr<IErreur>& e) override;
};

class TNetUtilisateurAvant_3_0_2
    : public TNetXiBaseUtilisateursAncien<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_2> {
 public:
  TS_CLASSE(TNetUtilisateurAvant_3_0_2, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursAncien::TNetXiBaseUtilisateursAncien;

 protected:
  void LireEnregistrement(const TypeNetUtilisateurAvant_3_0_2& s, TypeUtilisateur& m,
                          IPtr<IErreur>& e) override;
};

class TNetUtilisateurAvant_3_0_3
    : public TNetXiBaseUtilisateursAncien<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_3> {
 public:
  TS_CLASSE(TNetUtilisateurAvant_3_0_3, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursAncien::TNetXiBaseUtilisateursAncien;

 protected:
  void LireEnregistrement(const TypeNetUtilisateurAvant_3_0_3& s, TypeUtilisateur& m,
                          IPtr<IErreur>& e) override;
};

class TNetGroupeUtilisateursAvant_3_0_1
    : public TNetXiBaseUtilisateursAncien<TypeGroupeUtilisateurs,
                                          TypeNetGroupeUtilisateursAvant_3_0_1> {
 public:
  TS_CLASSE(TNetGroupeUtilisateursAvant_3_0_1, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursAncien::TNetXiBaseUtilisateursAncien;

 protected:
  void LireEnregistrement(const TypeNetGroupeUtilisateursAvant_3_0_1& s, TypeGroupeUtilisateurs& m,
                          IPtr<IErreur>& e) override;
};

class TNetGroupeUtilisateursAvant_3_0_2
    : public TNetXiBaseUtilisateursAncien<TypeGroupeUtilisateurs,
                                          TypeNetGroupeUtilisateursAvant_3_0_2> {
 public:
  TS_CLASSE(TNetGroupeUtilisateursAvant_3_0_2, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursAncien::TNetXiBaseUtilisateursAncien;

 protected:
  void LireEnregistrement(const TypeNetGroupeUtilisateursAvant_3_0_2& s, TypeGroupeUtilisateurs& m,
                          IPtr<IErreur>& e) override;
};

class TNetGroupeUtilisateursAvant_4_0_0
    : public TNetXiBaseUtilisateursAncien<TypeGroupeUtilisateurs,
                                          TypeNetGroupeUtilisateursAvant_4_0_0> {
 public:
  TS_CLASSE(TNetGroupeUtilisateursAvant_4_0_0, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursAncien::TNetXiBaseUtilisateursAncien;

 protected:
  void LireEnregistrement(const TypeNetGroupeUtilisateursAvant_4_0_0& s, TypeGroupeUtilisateurs& m,
                          IPtr<IErreur>& e) override;
};

// An assignment whose server profile has no data server (no translator, or
// a profile without target) is skipped, and counted by the base.
class TNetAffectationUtilisateurAvant_4_0_0
    : public TNetXiBaseUtilisateursAncien<TypeAffectationUtilisateur,
                                          TypeNetAffectationUtilisateurAvant_4_0_0> {
 public:
  TS_CLASSE(TNetAffectationUtilisateurAvant_4_0_0, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursAncien::TNetXiBaseUtilisateursAncien;

 protected:
  void LireEnregistrement(const TypeNetAffectationUtilisateurAvant_4_0_0& s,
                          TypeAffectationUtilisateur& m, IPtr<IErreur>& e) override;
};

// The server profiles of a file below 4, without in-memory table: each
// becomes a data server (in single-server mode, the single one for the
// first profile; any later profile is skipped and removes the translator,
// so that no assignment of the file is kept).
class TNetProfilServeurAvant_4_0_0 : public TNetXiBaseUtilisateurs {
 public:
  TS_CLASSE(TNetProfilServeurAvant_4_0_0, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs;
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& ASerialisateur) override {
    ASerialisateur = &DescriptionEnregistrement<TypeNetProfilServeurAvant_4_0_0>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur,
                          int32_t) override;
  void ConvertirEnStockage(const void*, void*, IPtr<IErreur>& AErreur, uint32_t, int32_t) override;
};

// --- The stored users base.

// A transaction of the users base: an outermost commit saves the whole base;
// a failed save propagates from Commit.
class TNetTransactionBaseUTI : public TNetTransaction {
 public:
  TS_CLASSE(TNetTransactionBaseUTI, TNetTransaction)
  using TNetTransaction::TNetTransaction;

 protected:
  void ApresCommit() override;
};

// Every committed change is saved at once: by the outermost commit, or by
// the change itself outside transactions.
class TNetBaseUTI : public TNetBaseTrans {
 public:
  TS_CLASSE(TNetBaseUTI, TNetBaseTrans)
  TNetBaseUTI(uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
              IPtr<IPersonnalisationNetBase> APersonnalisation,
              TGestionnaireInvocateursMultiples* AGestionnaireNotif);

  // The product of the base, its program version [4, 0, 0, ADernierNumero]
  // and the other products 0 to 15 whose files it reads (bit n for n).
  void ConfigurerProduit(TypeProduitCorvalis AProduit, uint8_t ADernierNumero,
                         uint16_t AProduitsAcceptes);
  // Its own product, or one of 0 to 15 whose bit is set.
  bool ProduitAccepte(uint32_t AProduit) const;
  TypeProduitCorvalis GetProduitBase() const { return FProduitBase; }

  TBaseXiUTI* GetBaseXiUTI() const { return FBaseXiUTI; }
  TNetUtilisateur* NetUtilisateurs() const { return FNetUtilisateurs; }
  // The stored table of that name, whatever its form (none when absent).
  TNetXiBaseUtilisateurs* NetTableUTI(const UString& ANom);

  // Given to the data-server, user, group and assignment tables (now and
  // at each instantiation); told the file's version after each read.
  void SetInterventions(IPtr<IInterventionsBaseUtilisateurs> AInterventions);
  IInterventionsBaseUtilisateurs* GetInterventions() const { return FInterventions.get(); }
  // Assignments of an older file skipped during the latest read.
  void CompterAffectationIgnoree() { ++FAffectationsIgnorees; }
  uint32_t GetAffectationsIgnorees() const { return FAffectationsIgnorees; }

  // Set by the instanciator: the users file is opened shared (read-write,
  // then read-only) rather than exclusively.
  uint8_t GetOuverturePartagee() const { return FOuverturePartagee; }
  void SetOuverturePartagee(uint8_t AValeur) { FOuverturePartagee = AValeur; }

  // The trailers of the data-server then the secondary-server table: the
  // marker 0x01020304, the article count, then each server's Ident and state
  // (32-bit). Reading raises "décalage" for another marker and "décalage
  // entre nombre d'articles" for another count than the table's; a state of
  // a server that the table lacks is read and ignored.
  void EcrireEtatsServeurs(IFormatter* AFormatter);
  void LireEtatsServeurs(IFormatter* AFormatter);

  // The whole base written to its file, when the base is loaded, neither
  // read nor written, and its file is open for writing; raises on failure.
  void EnregistrerSiFichier();
  // After a change outside transactions: the same, a failure journalled.
  void EnregistrerApresModification();
  using TNetBase::EnregistrerBase;
  using TNetBaseTrans::EnregistrerBase;

  // --- TNetBaseTrans: the simulation request is kept as given.
  IPtr<ITransactionBase> CreerTransaction(bool ASimulation) override;

  // --- TNetBase.
  void SetBaseXi(TBaseXi* ABaseXi) override;
  void AvantLectureBase(IPtr<IErreur>& AErreur) override;
  // Journals the skipped assignments, then gives the interventions the
  // version of the file read.
  void ApresLectureBase(IProgression* AProgression, IPtr<IErreur>& AErreur) override;
  void CopierParametres(TNetBase* AAutre) override;
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = FVersionProgramme; }
  using TNetBase::GetVersionProgramme;
  // A file that the ordinary check leaves undecided is read: the read itself
  // reports what is wrong with it.
  int32_t VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACodeLecture,
                          IPtr<IErreur>& AErreur, TypeProduitCorvalis AProduit,
                          const TypeVersion& AVersion) override;
  // The seven instanciators, each table in the form of the version read,
  // then the datum "NOTIFICATIONS" and the interventions.
  void InstancierNetDonnees() override;
  IPtr<TNetBase> NouvelleInstance(uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
                                  IPtr<IPersonnalisationNetBase> APersonnalisation,
                                  TGestionnaireInvocateursMultiples* AGestionnaireNotif) override;

 private:
  TBaseXiUTI* FBaseXiUTI = nullptr;
  TypeVersion FVersionProgramme{4, 0, 0, 2};
  TypeProduitCorvalis FProduitBase = PCV_KIV;
  uint16_t FProduitsAcceptes = 0;
  uint8_t FOuverturePartagee = 0;
  IPtr<IInterventionsBaseUtilisateurs> FInterventions;
  uint32_t FAffectationsIgnorees = 0;
  // Current forms only (none while an older form is in place).
  TNetUtilisateur* FNetUtilisateurs = nullptr;
  // Whatever the form.
  TNetXiBaseUtilisateurs* FNetVoviVev = nullptr;
  TNetXiBaseUtilisateurs* FNetProfils = nullptr;
  TNetXiBaseUtilisateurs* FNetServeursDonnees = nullptr;
  TNetXiBaseUtilisateurs* FNetServeursSecondaires = nullptr;
  TNetXiBaseUtilisateurs* FNetUtilisateursForme = nullptr;
  TNetXiBaseUtilisateurs* FNetGroupes = nullptr;
  TNetXiBaseUtilisateurs* FNetAffectations = nullptr;
};

// The users-base manager of a process (server or client), in the service
// locator: it owns the users base and its stored form, and copies the users
// base into and out of streams (whole, or only its users' four tables),
// servers' states included.
struct IGestionNetBaseUtilisateurs : public virtual IGestionBaseUtilisateurs {
  TS_INTERFACE(IGestionNetBaseUtilisateurs, "{783C5CAB-2AAC-4BDD-9289-F35B5E566B7A}");
  virtual TNetBaseUTI* GetNetBase() = 0;
  virtual void GetNomFichier(UString& ANomFichier) = 0;
  virtual void SetNomFichier(const UString& ANomFichier) = 0;
  virtual void Initialiser() = 0;
  virtual void Liberer() = 0;
  virtual void CreerBaseUTI(TBaseXiUTI*& ABaseXiUTI, IPtr<TNetBaseUTI>& ANetBaseUTI) = 0;
  virtual int32_t Charger(bool AVerifierEcriture) = 0;
  virtual void EcrireDansFlux(TStream* AFlux, bool AAvecSelection) = 0;
  virtual void LireDepuisFlux(TStream* AFlux, bool ARemplacerTout) = 0;
  virtual bool Remplacer(const UString& AFichier) = 0;
  virtual bool Ecrire() = 0;
  virtual void RemplacerDonnees(IFormatter* AFormateur) = 0;
  virtual TStream* GetFluxFichier() = 0;
};

// The manager registered in the service locator, or nil.
IPtr<IGestionNetBaseUtilisateurs> ExtensionGestionNetBaseUtilisateurs();

// The instanciators of the users base's tables: each declares its stored
// table to ANetBase under its stored name, in the form chosen from the
// version of the file being read, and returns it (none when the version
// has no form of it).
struct TInstanciateurVoviVev {
  static TNetXiBaseUtilisateurs* Instancier(TNetBaseUTI* ANetBase);
};
struct TInstanciateurProfilServeur {
  // Below 4, also registers the translator "ProfilServeurEnServeurDonnees".
  static TNetXiBaseUtilisateurs* Instancier(TNetBaseUTI* ANetBase);
};
struct TInstanciateurServeurDonnees {
  static TNetXiBaseUtilisateurs* Instancier(TNetBaseUTI* ANetBase);
};
struct TInstanciateurServeurSecondaire {
  static TNetXiBaseUtilisateurs* Instancier(TNetBaseUTI* ANetBase);
};
struct TInstanciateurUtilisateur {
  static TNetXiBaseUtilisateurs* Instancier(TNetBaseUTI* ANetBase);
};
struct TInstanciateurGroupeUtilisateurs {
  static TNetXiBaseUtilisateurs* Instancier(TNetBaseUTI* ANetBase);
};
struct TInstanciateurAffectationUtilisateur {
  static TNetXiBaseUtilisateurs* Instancier(TNetBaseUTI* ANetBase);
};

// --- The ".profils" file.

TS_RESOURCESTRING(RS_ProfilsMauvaisProduit, u"Fichier profils avec mauvais nom de produit");

inline constexpr char16_t CExtensionProfils[] = u".profils";

class TNetFormatterBaseUtilisateurs : public TNetFormatter {
 public:
  TS_CLASSE(TNetFormatterBaseUtilisateurs, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static constexpr uint16_t KSignature = 0x0155;
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) {
    return ASignature == KSignature;
  }
  static TypeProduitCorvalis GetProduit() { return PCV_BASEUTILISATEUR; }

  // The version of the header, the stream put back: 1, or -1 when unreadable.
  int32_t LireVersion(TypeVersion& AVersion, TypeProduitCorvalis& AProduit) override;
  // Raises EExceptionLectureStream with the header's own messages, or
  // "Fichier profils avec mauvais nom de produit" for a product that the
  // users base does not accept.
  void LireEnteteFichier(IPtr<IErreur>& AErreur) override;
  int32_t NombreDonneesAnnoncees() override { return FNombreAnnonce; }
  bool DebutDonnees() override;
  void LireNetDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) override;
  void EcrireEnteteFichier(IPtr<IErreur>& AErreur) override;
  void EcrireNetDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>& AErreur) override;

 private:
  TNetBase* Base() const;
  // Reads the header up to the base header: product, version, count,
  // flags, identifier. Raises EExceptionLectureStream.
  void LireEntete(uint32_t& AProduit, TypeVersion& AVersion, uint32_t& AFlags,
                  UString& AIdentifiant);

  int32_t FNombreAnnonce = -1;
  int32_t FNombreLues = 0;
};

class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
 public:
  TS_CLASSE(TListeNetFormatterClassBaseUtilisateurs, TListeNetFormatterClass)

 protected:
  void DeclarerFormatters() override;
};

// The container of ".profils" files: binary formatters, no parameter blocks.
class TNetFichierParametresUtilisateurs : public TFichierNetBase {
 public:
  TS_CLASSE(TNetFichierParametresUtilisateurs, TFichierNetBase)
  explicit TNetFichierParametresUtilisateurs(INetBaseFichier* ANetBase);
};

// The personalisation of a users base: its ".profils" container and layout
// registry; nothing is published.
class TPersonnalisationBaseUTI : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationBaseUTI, TPersonnalisationNetBase)
  TPersonnalisationBaseUTI();
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override;
  void PublierBase(TNetBase*) override {}
  void DepublierBase(TNetBase*) override {}
};

}  // namespace tessaron
