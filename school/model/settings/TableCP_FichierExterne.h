// The external files of a school base: one row per file kept outside the
// base file (photos, letters, attached documents ...), with its kind, its
// path relative to the folder of its kind ("\"-separated, as clients and
// stored bases hold it), its size and the upper-case hexadecimal MD5 digest
// of its content. The helpers of TXiFichierExterne build a file's path from
// the base's external-file configuration, check the file on disk against
// its row and load it.
//
// A relative path comes from clients, imports and foreign bases: every
// helper that reaches the disk joins it to its kind's root through
// TPath::CheminVerifie (no absolute path, drive, "\\" prefix, "..", NUL, or
// link leaving the root; a name given in another case finds the file's real
// name). A refused path is a file that cannot be read; rows stay as stored.
#pragma once

#include <cstdint>
#include <memory>

#include "database/Xi.h"
#include "foundation/noyau/Listes.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/model/settings/I_ConfigurationFichierExterne.h"

namespace tessaron {

class TFileStream;

struct TypeFichierExterne {
  uint32_t Ident = 0;
  uint32_t Genre = 0;
  UString CheminRelatif;
  int64_t Taille = 0;
  UString Checksum;
};
TS_DECRIRE_RECORD(TypeFichierExterne, (Ident, Genre, CheminRelatif, Taille, Checksum))

// The table: its unique index on the kind and the relative path.
class TXiFichierExterne_Base : public TXiClientServeur<TypeFichierExterne> {
 public:
  TS_CLASSE(TXiFichierExterne_Base, TXiClientServeur<TypeFichierExterne>)
  TXiFichierExterne_Base() {
    FIndexGenreChemin = DeclarerIndex(true, {u"Genre", u"CheminRelatif"});
  }
  TIndexComparaison_* IndexGenreChemin() const { return FIndexGenreChemin; }

 protected:
  ~TXiFichierExterne_Base() override = default;

 private:
  TIndexComparaison_* FIndexGenreChemin;
};

// The helpers. N is an article number; an absent row gives 0, False or an
// empty text unless said otherwise. Main thread only, like the base.
class TXiFichierExterne : public TXiFichierExterne_Base {
 public:
  TS_CLASSE(TXiFichierExterne, TXiFichierExterne_Base)
  TXiFichierExterne() = default;

  // The instanciator of the base's configuration (the cached configuration
  // is dropped).
  void SetInstanciateur(IPtr<IInstanciateurConfigurationFichierExterne> AInstanciateur);

  // The row of that kind and relative path (exact key), 0 when none.
  uint32_t TrouverFichier(uint32_t AGenre, const UString& ACheminRelatif) const;
  bool FichierExiste(uint32_t AGenre, const UString& ACheminRelatif) const;
  bool ChercherFichier(uint32_t AGenre, const UString& ACheminRelatif, uint32_t& ANumero) const;
  // Every row of the kind, in relative-path order.
  void GetFichiersDuGenre(uint32_t AGenre, TypeListeCardinal& AListe) const;
  uint32_t GetGenre(uint32_t N) const;
  // The last component of the relative path.
  UString GetNomFichier(uint32_t N) const;

  // The kind's folders; empty for a kind that the configuration does not
  // hold, or without configuration.
  UString GetRepertoireRacineGenre(uint32_t AGenre);
  UString GetSousRepertoireGenre(uint32_t AGenre);
  UString GetRepertoireRacinePrincipal(uint32_t AGenre);

  // The kind's root joined with the relative path ("\" read as "/"), made
  // absolute; the relative path alone when the kind has no root. Not
  // checked: what is opened goes through the checked join. The extended
  // prefix has no meaning here and the flag changes nothing.
  UString GetCheminComplet(uint32_t N, bool AAvecPrefixeEtendu = false);
  // With the flag, the kind's sub-folder joined with the relative path,
  // without expansion; without it the relative path.
  UString GetCheminRelatifGenre(uint32_t N, bool AAvecSousRepertoire);
  // The part of ACheminComplet after ARacine (taken with a trailing
  // separator), "/" given back as "\"; ACheminComplet so converted when it
  // does not lie below ARacine.
  static UString CheminRelatifDepuisRacine(const UString& ACheminComplet, const UString& ARacine);

  // The file exists (a regular file) at its checked path.
  bool FichierPhysiqueExiste(uint32_t N);
  // The file can be read, its size is Taille and its digest Checksum
  // (ignoring case).
  bool FichierSynchronise(uint32_t N);
  // AExiste: the file exists and matches its row. False only when reading
  // it failed (a refused path included). Raises EExceptionArticleInexistant
  // for an absent row.
  bool VerifierFichier(uint32_t N, bool& AExiste);
  // AEgal: the row's relative path is exactly ACheminRelatif. Always True.
  bool CheminRelatifEgal(uint32_t N, const UString& ACheminRelatif, bool& AEgal) const;

  // The file's content, position 0, owned by the caller. Raises the
  // TResultatFichierExterne (as an EResultat) of code 6 for an absent row,
  // 1 for a refused path (its detail), 2 when the file is missing, 3 when
  // another open of the system holds it against readers, 5 when it cannot
  // be read, 4 when its size or digest differs from the row (the size is
  // compared before anything is loaded).
  std::unique_ptr<TFluxSerialisable> ChargerFichier(uint32_t N);

  // A new configuration, initialised with the base's folder.
  void DefinirRepertoireBase(const UString& ARepertoire);
  // The configuration's kinds, nil without configuration.
  TAssociationCardinalObjet* GetInfosGenres();
  // Empty without configuration.
  void GetRepertoireTransaction(UString& ARepertoire);

 protected:
  ~TXiFichierExterne() override = default;

 private:
  // Created on first need from the instanciator; nil without one.
  IConfigurationFichierExterne* Configuration();
  TInfosGenreFichierExterne* InfosGenre(uint32_t AGenre);
  // The checked path of the row's file; raises ECheminRefuse.
  std::string CheminVerifieFichier(const TypeFichierExterne& AFichier);
  // The file's content compared with the row, into AFlux when given.
  // False when it differs; raises when it cannot be opened or read.
  bool ComparerFichier(const std::string& AChemin, const TypeFichierExterne& AFichier,
                       TFluxSerialisable* AFlux);
  bool ComparerFichierOuvert(TFileStream& AFichierOuvert, const TypeFichierExterne& AFichier,
                             TFluxSerialisable* AFlux);

  IPtr<IInstanciateurConfigurationFichierExterne> FInstanciateur;
  IPtr<IConfigurationFichierExterne> FConfiguration;
};

}  // namespace tessaron
