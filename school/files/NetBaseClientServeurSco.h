// TNetBaseClientServeurSco: the school base file that the data server serves
// (and the auxiliary bases it opens). Over TNetBaseSco it adds:
// - the version gate: which files of the three products the server opens,
//   and the wording of the refusal of the others (a file older than the
//   product's first convertible major names the version to convert it with;
//   an old one-user school-life backup is refused; a file that only a
//   version-only layout recognised, which would open as an empty base over
//   the old file, is refused as "Fichier invalide");
// - the external-files table kept on the base's folder when the school's
//   identifier ("PARIDENTIFICATEUR") changes;
// - at the end of a read, the base's copies of users and groups brought in
//   line with the users base; before a write, the grading-client password of
//   the base's initial teacher kept equal to the supervisor's (compared in
//   constant time, the clear texts wiped, never traced nor journalled);
// - the base's history told of a creation or a conversion;
// - the rollback records of every new base transaction (lock counters,
//   computed fields, the pupils' linked-parts cache, both occupation caches,
//   the violation manager, and the trace record while inspecting).
//
// One thread at a time (the thread that holds the base).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/I_TransactionBase.h"
#include "database/ListeNetFormatterClass.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/files/NetBaseSco.h"

namespace tessaron {

class TBaseXiSco;

TS_RESOURCESTRING(
    RS_BaseVersionNonLisible,
    u"Les bases issues de la version %s ne sont pas lisibles par %s.\r\nPour pouvoir ouvrir "
    u"cette base, vous devez la convertir avec la version %s, téléchargeable sur %s.");
TS_RESOURCESTRING(
    RS_BaseMonoposteIllisible,
    u"Base illisible\r\nLes sauvegardes d'une version monoposte inférieure à MALVERO 2008 ne "
    u"sont pas lisibles par cette version.");
TS_RESOURCESTRING(RS_ConversionParVersionEvaluationDebut,
                  u"En cas de besoin, vous pouvez utiliser la version d'évaluation de MALVERO %s "
                  u"téléchargeable sur ");
TS_RESOURCESTRING(
    RS_ConversionParVersionEvaluationFin,
    u" (menu \"Télécharger > Anciennes versions\") afin de convertir votre base pour pouvoir "
    u"l'ouvrir.");
TS_RESOURCESTRING(RS_ProblemeSynchroCopies, u"Problème synchro CopieUtilisateur/GroupeUtilisateur");
TS_RESOURCESTRING(RS_AlignementMotDePasseImpossible,
                  u"Mot de passe du professeur initial non aligné sur celui du superviseur");

// The key of the maker's pages (key store, HKEY_LOCAL_MACHINE) and its values:
// the pages of former versions of the timetable and school-life products, and
// the download page of earlier school-life versions. A value present but
// empty leaves the address empty; absent, the built-in default.
inline constexpr const char16_t* CCleAdressesEditeur = u"Software\\Tessaron\\Editeur";
inline constexpr const char16_t* CValeurPageAnciennesVersionsKIV = u"PageAnciennesVersionsKIV";
inline constexpr const char16_t* CValeurPageAnciennesVersionsMALVERO =
    u"PageAnciennesVersionsMALVERO";
inline constexpr const char16_t* CValeurPageTelechargementMALVERO =
    u"PageTelechargementAnciennesVersions";
// The page of former versions of AProduit (KIV or MALVERO); empty otherwise.
UString AdressePageAnciennesVersions(TypeProduitCorvalis AProduit);
UString AdressePageTelechargementAnciennesVersions();

// A formatter registry that forwards to another and remembers the layout
// that recognised the last file or stream whose version it read: the version
// gate of the served base asks it (the file base gives the gate no layout).
class TListeNetFormatterClassMemorisee : public TObjetInterfacable,
                                         public virtual IListeNetFormatterClass {
 public:
  TS_CLASSE(TListeNetFormatterClassMemorisee, TObjetInterfacable)
  TS_INTERFACES(IListeNetFormatterClass)
  explicit TListeNetFormatterClassMemorisee(IPtr<IListeNetFormatterClass> AListe);

  TNetFormatterClass GetFormatterCourant() override { return FListe->GetFormatterCourant(); }
  TNetFormatterClass ChercherFormatter(IFichierNetBase* AFichierNetBase) override {
    return FListe->ChercherFormatter(AFichierNetBase);
  }
  TNetFormatterClass ChercherFormatterDeFlux(IFormatter* AFormatter,
                                             const UString& AExtension) override {
    return FListe->ChercherFormatterDeFlux(AFormatter, AExtension);
  }
  int32_t LireVersionFichier(const UString& ANomFichier, TNetFormatterClass& AClasse,
                             TypeProduitCorvalis& AProduit, TypeVersion& AVersion) override;
  int32_t LireVersionFlux(IFormatter* AFormatter, const UString& AExtension,
                          TypeProduitCorvalis& AProduit, TypeVersion& AVersion,
                          TNetFormatterClass& AClasse) override;

  // The layout of the last version read; none when no layout accepted it.
  TNetFormatterClass DerniereClasse() const { return FDerniereClasse; }

 private:
  IPtr<IListeNetFormatterClass> FListe;
  TNetFormatterClass FDerniereClasse = nullptr;
};

// Attached to every base transaction of a served base: its rollback marks
// the cached weeks without worked day of the school year invalid, so that
// they are computed again at their next use.
class TInfosRollbackChampsCalcules : public TInfosTransactionSupplementaire {
 public:
  // ABase outlives the transaction.
  explicit TInfosRollbackChampsCalcules(TBaseXiSco* ABase);
  // A record kept by its owner for a new level.
  void Reprendre(TBaseXiSco* ABase) { FBase = ABase; }
  void Rollback(bool AEtaitSimulation) override;

 private:
  TBaseXiSco* FBase;
};

class TNetBaseClientServeurSco;
struct TJeuRollbackServi;

// The one record a served base attaches to each transaction level: it
// applies the level's records (the computed fields', the caches', the
// violation manager's, the courses' weights') in their order. Those records
// are kept by the base between levels and made ready again for each new
// one, and this record's own memory is reused, so that once the base has
// seen as many nested levels a new level allocates none of them. Its name
// is short enough to be stored without an allocation.
class TInfosRollbackNiveauServi final : public TInfosTransactionSupplementaire {
 public:
  static constexpr const char16_t* KNom = u"NIVSRV";
  // Takes a set of records from ABase's reserve (a new one when it is
  // empty) and makes them ready for a new level.
  explicit TInfosRollbackNiveauServi(TNetBaseClientServeurSco* ABase);
  // Gives the set back to the reserve; a set whose level did not close
  // (dropped, or a record raised) is freed instead, each record leaving its
  // cache's stack as it would alone.
  ~TInfosRollbackNiveauServi() override;
  TInfosRollbackNiveauServi(const TInfosRollbackNiveauServi&) = delete;
  TInfosRollbackNiveauServi& operator=(const TInfosRollbackNiveauServi&) = delete;

  void Commit() override;
  void Rollback(bool AEtaitSimulation) override;

  // The level's records, in the order they are applied.
  std::vector<TInfosTransactionSupplementaire*> Enregistrements() const;
  // The level's record of that name, or none.
  TInfosTransactionSupplementaire* Enregistrement(const UString& ANom) const;
  // The served level's record of ATransaction, or none.
  static TInfosRollbackNiveauServi* De(ITransactionBase& ATransaction);

  // This record's memory comes from a free list (one thread, the base's).
  static void* operator new(std::size_t ATaille);
  static void operator delete(void* AMemoire) noexcept;

 private:
  TNetBaseClientServeurSco* FBase;
  std::unique_ptr<TJeuRollbackServi> FJeu;
  bool FFerme = false;
};

class TNetBaseClientServeurSco : public TNetBaseSco {
 public:
  TS_CLASSE(TNetBaseClientServeurSco, TNetBaseSco)
  // As TNetBaseSco; AProprietaire: the owner value (0 for the served base;
  // any other value skips the moment hook).
  TNetBaseClientServeurSco(uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
                           IPtr<IPersonnalisationNetBase> APersonnalisation,
                           TGestionnaireInvocateursMultiples* AGestionnaireNotif,
                           int32_t AProprietaire = 0);
  void AfterConstruction() override;
  int32_t GetProprietaire() const { return FProprietaire; }

  // The gate over the layout that the registry remembers (none when the
  // registry is not a TListeNetFormatterClassMemorisee).
  int32_t VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACodeLecture,
                          IPtr<IErreur>& AErreur, TypeProduitCorvalis AProduit,
                          const TypeVersion& AVersion) override;
  // The version gate: 1 open, -1 refused with AErreur, 0 left to the file
  // base ("Fichier invalide" for a recognised file). A file that a missing
  // converter would have to read stays refused.
  int32_t VerifierVersionFichier(int32_t AResultatIdentification, IPtr<IErreur>& AErreur,
                                 TypeProduitCorvalis AProduit, const TypeVersion& AVersionFichier,
                                 TNetFormatterClass AClasseFormateur);

  // The moment hook: copies synchronised at the end of a read (a failure
  // fails the read), the initial teacher's password aligned before a write
  // (failures journalled, never raised).
  void SurEvenement(TypeEvenementNetBase AMoment, IPtr<IErreur>& AErreur) override;
  // After a creation or a read of the base file: the history records the
  // conversion of an older file, or the creation. Never raises; answers true.
  bool ApresOuvertureBase(const TypeVersion& AVersionFichier);

  // The inherited transaction, given the records of CreerInfosRollback.
  IPtr<ITransactionBase> CreerTransaction(bool ASimulation) override;
  // The records of a new transaction: the level's records in one
  // TInfosRollbackNiveauServi (the computed fields', the four of the
  // caches and the violation manager's, then the courses' weights'), then
  // the trace record when the inspection option is set and the
  // current-course channel traced. The lock counters' come with the base's
  // level records.
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> CreerInfosRollback(
      bool ASimulation);
  ~TNetBaseClientServeurSco() override;

  void SurEvenementNetBase(TNetBase* ABase, TypeEvenementNetBase AEvenement) override;
  // The school's identifier changed: unless a working copy (state 9), the
  // external-files table takes the base's folder.
  void SurModificationIdentificateur();

  IPtr<TNetBase> NouvelleInstance(uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
                                  IPtr<IPersonnalisationNetBase> APersonnalisation,
                                  TGestionnaireInvocateursMultiples* AGestionnaireNotif) override;

 protected:
  void BeforeDestruction() override;

 private:
  void AbonnerIdentificateur(bool AAbonner);
  void SynchroniserCopies(IPtr<IErreur>& AErreur);
  void AlignerMotDePasseProfesseurInitial();

  friend class TInfosRollbackNiveauServi;

  int32_t FProprietaire;
  // The parameter set subscribed to, while subscribed.
  TObjetInterfacable* FProprietes = nullptr;
  // The sets of level records not in use.
  std::vector<std::unique_ptr<TJeuRollbackServi>> FJeuxRollbackLibres;
};

}  // namespace tessaron
