#pragma once

#include <QObject>
#include <QString>

// Vocabulary of the statement builder. The SQL keywords are made from the enumerator names at run time, so the
// names below are part of the behaviour.
namespace SQLite {
Q_NAMESPACE

enum class Statements {
    AlterTable,
    Analyze,
    AttachDatabase,
    BeginTransaction,
    CommitTransaction,
    CreateIndex,
    CreateTable,
    CreateTrigger,
    CreateView,
    CreateVirtualTable,
    Delete,
    DetachDatabase,
    DropIndex,
    DropTable,
    DropTrigger,
    DropView,
    Insert,
    Pragma,
    Reindex,
    ReleaseSavepoint,
    RollbackTransaction,
    Savepoint,
    Select,
    Update,
    Vacuum
};
Q_ENUM_NS(Statements)

enum class OnConflictClauses { None = 0, Rollback = 1, Abort = 2, Fail = 3, Ignore = 4, Replace = 5 };
Q_ENUM_NS(OnConflictClauses)

enum class TypeNames {
    Int,
    Integer,
    TinyInt,
    SmallInt,
    MediumInt,
    BigInt,
    Unsigned_Big_Int,
    Int2,
    Int8,
    Character,
    VarChar,
    Varying_Character,
    NChar,
    Native_Character,
    NVarChar,
    Text,
    Clob,
    Blob,
    Real,
    Double,
    Double_Precision,
    Float,
    Numeric,
    Decimal,
    Boolean,
    Date,
    DateTime
};
Q_ENUM_NS(TypeNames)

enum class TypeKeywords { None = 0, PrimaryKey = 1, AutoIncrement = 2, Unique = 4 };
Q_ENUM_NS(TypeKeywords)

enum class LogicalOperators {
    And = 1,
    Between = 2,
    Exists = 4,
    In = 8,
    NotIn = 16,
    Like = 32,
    Glob = 64,
    Not = 128,
    Or = 256,
    IsNull = 512,
    Is = 1024,
    IsNot = 2048,
    Concatenate = 4096,
    Unique = 8192
};
Q_ENUM_NS(LogicalOperators)

enum class Pragmas {
    AnalysisLimit,
    ApplicationId,
    AutoVacuum,
    AutomaticIndex,
    BusyTimeout,
    CacheSize,
    CacheSpill,
    CellSizeCheck,
    CheckpointFullfsync,
    CollationList,
    CompileOptions,
    DataVersion,
    DatabaseList,
    DeferForeignKeys,
    Encoding,
    ForeignKeyCheck,
    ForeignKeyList,
    ForeignKeys,
    FreelistCount,
    Fullfsync,
    FunctionList,
    HardHeapLimit,
    IgnoreCheckConstraints,
    IncrementalVacuum,
    IndexInfo,
    IndexList,
    IndexXinfo,
    IntegrityCheck,
    JournalMode,
    JournalSizeLimit,
    LegacyAlterTable,
    LegacyFileFormat,
    LockingMode,
    MaxPageCount,
    MmapSize,
    ModuleList,
    Optimize,
    PageCount,
    PageSize,
    ParserTrace,
    PragmaList,
    QueryOnly,
    QuickCheck,
    ReadUncommitted,
    RecursiveTriggers,
    ReverseUnorderedSelects,
    SchemaVersion,
    SecureDelete,
    ShrinkMemory,
    SoftHeapLimit,
    Stats,
    Synchronous,
    TableInfo,
    TableList,
    TableXinfo,
    TempStore,
    Threads,
    TrustedSchema,
    UserVersion,
    VdbeAddoptrace,
    VdbeDebug,
    VdbeListing,
    VdbeTrace,
    WalAutocheckpoint,
    WalCheckpoint,
    WritableSchema
};
Q_ENUM_NS(Pragmas)

// Not registered with the meta-object system: its texts are fixed.
enum ComparisonOperators { Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual, NotLess, NotGreater };

inline LogicalOperators operator|(LogicalOperators a, LogicalOperators b)
{
    return LogicalOperators(int(a) | int(b));
}
inline LogicalOperators operator&(LogicalOperators a, LogicalOperators b)
{
    return LogicalOperators(int(a) & int(b));
}
inline TypeKeywords operator|(TypeKeywords a, TypeKeywords b)
{
    return TypeKeywords(int(a) | int(b));
}
inline TypeKeywords operator&(TypeKeywords a, TypeKeywords b)
{
    return TypeKeywords(int(a) & int(b));
}

// The name with `separator` put before every capital letter but the first.
QString separateWords(const QString &name, QChar separator);
QString statementKeyword(Statements statement);
QString pragmaName(Pragmas pragma);
QString operatorText(LogicalOperators op);
QString operatorText(ComparisonOperators op);
QString conflictKeyword(OnConflictClauses conflict);
QString typeName(TypeNames type);

} // namespace SQLite
