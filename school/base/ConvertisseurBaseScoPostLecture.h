// The post-read converters of the school base: once every table of an older
// base file is read, they repair or update the whole base through the
// base's services, so that every change passes the same checks and
// cascades as a user's. InscrireConvertisseursPostLectureSco registers them
// in the reading's converter dictionary, by the product and version of the
// file, in the order in which they run.
//
// A converter never fails a reading: each service call is protected, the
// converter goes on with the next record, and every failure it swallowed is
// reported in its out error (converter, record, message), which the
// dictionary files under its heading.
#pragma once

#include <functional>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

class TBaseXiSco;
class TCustomXi;

// The article numbers of ATable (nil: none), increasing: the order in which
// the converters walk a table.
std::vector<uint32_t> NumerosCroissants(const TCustomXi* ATable);

// The current date and time as the converters read it.
using THorlogeConvertisseurs = std::function<TDateTime()>;

class TConvertisseurBaseScoPostLecture : public TObjetInterfacable,
                                         public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TConvertisseurBaseScoPostLecture, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  // ABase is not owned.
  explicit TConvertisseurBaseScoPostLecture(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBaseXiSco(ABase) {}

  // Nil when no service call failed; else an error titled with the
  // converter's name, one line per failure.
  void Convertir(IPtr<IErreur>& AErreur) override;
  // The name it is registered under.
  virtual UString Nom() const = 0;

 protected:
  virtual void Executer() = 0;
  // Runs AAppel; an exception is swallowed and reported for AArticle.
  void Proteger(const UString& AArticle, const std::function<void()>& AAppel);
  // A failure reported for AArticle without an exception (a service's
  // error result).
  void Signaler(const UString& AArticle, const UString& AMessage);
  // An article as the reports name it: table and number, no field of the
  // record.
  static UString NomArticle(const TCustomXi* ATable, uint32_t ANumero);
  TBaseXiSco* FBaseXiSco;

 private:
  IPtr<IErreur> FErreur;
};

// "SuppressionArticlesVidesObsoletes": in a school-life file below 16, the
// civility without a name and the level without a label go.
class TConvertisseurSuppressionArticlesVidesObsoletes : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurSuppressionArticlesVidesObsoletes, TConvertisseurBaseScoPostLecture)
  TConvertisseurSuppressionArticlesVidesObsoletes(TypeProduitCorvalis AProduit, TBaseXiSco* ABase,
                                                  TypeVersion AVersion)
      : TConvertisseurBaseScoPostLecture(ABase),
        FProduit(AProduit),
        FVersion(std::move(AVersion)) {}
  UString Nom() const override { return u"SuppressionArticlesVidesObsoletes"; }

 protected:
  void Executer() override;

 private:
  TypeProduitCorvalis FProduit;
  TypeVersion FVersion;
};

// "ConvertisseurGestionAbsenceEleveOuverte": once the school year is over,
// open absences end at the last slot of the day before its last date;
// before, their half-day count is computed again.
class TConvertisseurGestionAbsenceEleveOuverte : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurGestionAbsenceEleveOuverte, TConvertisseurBaseScoPostLecture)
  // AHorloge: the current date and time (the model's clock when empty).
  TConvertisseurGestionAbsenceEleveOuverte(TBaseXiSco* ABase, THorlogeConvertisseurs AHorloge = {});
  UString Nom() const override { return u"ConvertisseurGestionAbsenceEleveOuverte"; }

 protected:
  void Executer() override;

 private:
  THorlogeConvertisseurs FHorloge;
};

// "SousItemB2ISelonConsignesNov2010": five sub-items of the IT certificate
// re-attached to their competences.
class TConvertisseurSousItemB2ISelonConsignesNov2010 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurSousItemB2ISelonConsignesNov2010, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"SousItemB2ISelonConsignesNov2010"; }

 protected:
  void Executer() override;
};

// "MiseAJourBrevet2013": the national diploma's exams and meta-subjects
// brought to the 2013 rules; users' exams go.
class TConvertisseurMiseAJourBrevet2013 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurMiseAJourBrevet2013, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"MiseAJourBrevet2013"; }

 protected:
  void Executer() override;
};

// "MiseAJourBrevet2014": the exam links of the school-life meta-subject go.
class TConvertisseurMiseAJourBrevet2014 : public TConvertisseurBaseScoPostLecture {
 public:
  TS_CLASSE(TConvertisseurMiseAJourBrevet2014, TConvertisseurBaseScoPostLecture)
  using TConvertisseurBaseScoPostLecture::TConvertisseurBaseScoPostLecture;
  UString Nom() const override { return u"MiseAJourBrevet2014"; }

 protected:
  void Executer() override;
};

// Registers the converters of a school base read from a file of AProduit
// and AVersion, in their order. EListError when a name is already there.
void InscrireConvertisseursPostLectureSco(TDictionnaireConvertisseurs& ADictionnaire,
                                          TBaseXiSco* ABase, TypeProduitCorvalis AProduit,
                                          const TypeVersion& AVersion,
                                          THorlogeConvertisseurs AHorloge = {});

}  // namespace tessaron
