// The stored form of the users base and its ".profils" file: the stored
// records of its six tables (references to other tables stored as Idents),
// their stored tables, the stored users base TNetBaseUTI with its product and
// version, the file layout of ".profils" with its registry and container, and
// the personalisation that builds them for one users base.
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
                  (Ident, GenreUtilisateur, Civilite, Nom, Prenom, LoginUtilisateur, MotDePasse, MDPModifiable,
                   AdminPotentiel, Email, NumTelephoneFixe, NumTelephonePortable, IdentifiantLDAP,
                   IdentifiantCAS, IdentVoviVev))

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
TS_DECRIRE_RECORD(TypeNetGroupeUtilisateurs, (Ident, Nom, Autorisations, ConnexionAutoriseeKIV,
                                              ConnexionAutoriseeVieScolaire, DroitsKIV, DroitsVieScolaire,
                                              DeconnexionAuto, DelaiDeconnexion, IdentVoviVev))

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
TS_DECRIRE_RECORD(TypeNetServeurDonnees, (Ident, GUID, NomSysteme, NomPublie, FichierBase, ParametresPublication))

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

 protected:
  // The article of AIdent in ACible; 0 for Ident 0 when AOptionnel. An
  // unknown Ident, or 0 where a reference is obligatory, is a record error.
  uint32_t IdentEnArticle(TXiClientServeur_* ACible, uint32_t AIdent, bool AOptionnel, const char16_t* AChamp,
                          IPtr<IErreur>& AErreur);
  // The Ident of article ANumero of ACible, under the same rules.
  uint32_t ArticleEnIdent(TXiClientServeur_* ACible, uint32_t ANumero, bool AOptionnel, const char16_t* AChamp,
                          IPtr<IErreur>& AErreur);

 private:
  TBaseXiUTI* FBaseUTI;
};

// The stored table of memory records TMemoire in stored records TStocke.
template <class TMemoire, class TStocke>
class TNetXiBaseUtilisateursType : public TNetXiBaseUtilisateurs {
 public:
  using TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs;
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& ASerialisateur) override {
    ASerialisateur = &DescriptionEnregistrement<TStocke>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>& AErreur, int32_t) override {
    AErreur = nullptr;
    if (AMemoire) LireEnregistrement(*static_cast<const TStocke*>(AStocke), *static_cast<TMemoire*>(AMemoire), AErreur);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>& AErreur, uint32_t, int32_t) override {
    AErreur = nullptr;
    TStocke& s = *static_cast<TStocke*>(AStocke);
    s = TStocke();
    EcrireEnregistrement(*static_cast<const TMemoire*>(AMemoire), s, AErreur);
  }

 protected:
  virtual void LireEnregistrement(const TStocke& AStocke, TMemoire& AMemoire, IPtr<IErreur>& AErreur) = 0;
  virtual void EcrireEnregistrement(const TMemoire& AMemoire, TStocke& AStocke, IPtr<IErreur>& AErreur) = 0;
};

class TNetUtilisateur : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateur> {
 public:
  TS_CLASSE(TNetUtilisateur, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

 protected:
  // A login or password container that cannot be deciphered refuses the
  // article (EExceptionDeserialisationArticle, "Erreur de déchiffrement.").
  void LireEnregistrement(const TypeNetUtilisateur& s, TypeUtilisateur& m, IPtr<IErreur>& e) override;
  void EcrireEnregistrement(const TypeUtilisateur& m, TypeNetUtilisateur& s, IPtr<IErreur>& e) override;
};

class TNetGroupeUtilisateurs : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs> {
 public:
  TS_CLASSE(TNetGroupeUtilisateurs, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

 protected:
  void LireEnregistrement(const TypeNetGroupeUtilisateurs& s, TypeGroupeUtilisateurs& m, IPtr<IErreur>& e) override;
  void EcrireEnregistrement(const TypeGroupeUtilisateurs& m, TypeNetGroupeUtilisateurs& s, IPtr<IErreur>& e) override;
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

class TNetServeurDonnees : public TNetXiBaseUtilisateursType<TypeServeurDonnees, TypeNetServeurDonnees> {
 public:
  TS_CLASSE(TNetServeurDonnees, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

 protected:
  void LireEnregistrement(const TypeNetServeurDonnees& s, TypeServeurDonnees& m, IPtr<IErreur>& e) override;
  void EcrireEnregistrement(const TypeServeurDonnees& m, TypeNetServeurDonnees& s, IPtr<IErreur>& e) override;
};

class TNetServeurSecondaire : public TNetXiBaseUtilisateursType<TypeServeurSecondaire, TypeNetServeurSecondaire> {
 public:
  TS_CLASSE(TNetServeurSecondaire, TNetXiBaseUtilisateurs)
  using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

 protected:
  void LireEnregistrement(const TypeNetServeurSecondaire& s, TypeServeurSecondaire& m, IPtr<IErreur>& e) override;
  void EcrireEnregistrement(const TypeServeurSecondaire& m, TypeNetServeurSecondaire& s, IPtr<IErreur>& e) override;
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
              IPtr<IPersonnalisationNetBase> APersonnalisation, TGestionnaireInvocateursMultiples* AGestionnaireNotif);

  // The product of the base, its program version [4, 0, 0, ADernierNumero]
  // and the other products 0 to 15 whose files it reads (bit n for n).
  void ConfigurerProduit(TypeProduitCorvalis AProduit, uint8_t ADernierNumero, uint16_t AProduitsAcceptes);
  // Its own product, or one of 0 to 15 whose bit is set.
  bool ProduitAccepte(uint32_t AProduit) const;
  TypeProduitCorvalis GetProduitBase() const { return FProduitBase; }

  TBaseXiUTI* GetBaseXiUTI() const { return FBaseXiUTI; }
  TNetUtilisateur* NetUtilisateurs() const { return FNetUtilisateurs; }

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
  void CopierParametres(TNetBase* AAutre) override;
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = FVersionProgramme; }
  using TNetBase::GetVersionProgramme;
  // A file that the ordinary check leaves undecided is read: the read itself
  // reports what is wrong with it.
  int32_t VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACodeLecture, IPtr<IErreur>& AErreur,
                          TypeProduitCorvalis AProduit, const TypeVersion& AVersion) override;
  // The six stored tables, each after those it references.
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
  TNetVoviVevUTI* FNetVoviVev = nullptr;
  TNetServeurDonnees* FNetServeursDonnees = nullptr;
  TNetServeurSecondaire* FNetServeursSecondaires = nullptr;
  TNetUtilisateur* FNetUtilisateurs = nullptr;
  TNetGroupeUtilisateurs* FNetGroupes = nullptr;
  TNetAffectationUtilisateur* FNetAffectations = nullptr;
};

// --- The ".profils" file.

TS_RESOURCESTRING(RS_ProfilsMauvaisProduit, u"Fichier profils avec mauvais nom de produit");

inline constexpr char16_t CExtensionProfils[] = u".profils";

class TNetFormatterBaseUtilisateurs : public TNetFormatter {
 public:
  TS_CLASSE(TNetFormatterBaseUtilisateurs, TNetFormatter)
  using TNetFormatter::TNetFormatter;
  static constexpr uint16_t KSignature = 0x0155;
  static bool AccepteSignature(uint16_t ASignature, const UString&, IFormatter*) { return ASignature == KSignature; }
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
  void LireEntete(uint32_t& AProduit, TypeVersion& AVersion, uint32_t& AFlags, UString& AIdentifiant);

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
